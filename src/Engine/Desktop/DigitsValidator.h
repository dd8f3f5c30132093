#pragma once

#include <QValidator>

namespace Engine {

/// Keeps only the digits of what is typed or pasted, and makes those of every script ASCII.
class DigitsValidator : public QValidator {
public:
    [[nodiscard]] State validate(QString& text, int& cursor) const override;
};

} // namespace Engine
