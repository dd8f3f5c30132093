/*
 * Reduces the text to ASCII digits at each validation, so that no input is ever refused.
 */
#include "Engine/Desktop/DigitsValidator.h"

namespace Engine {
namespace {

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar character : text) {
        if (character.isDigit())
            digits += QString::number(character.digitValue());
    }
    return digits;
}

} // namespace

QValidator::State DigitsValidator::validate(QString& text, int& cursor) const {
    // Counted before the text changes: in "a1b2", a cursor at 3 moves to 1.
    cursor = static_cast<int>(digitsOf(text.left(cursor)).size());
    text = digitsOf(text);
    return Acceptable;
}

} // namespace Engine
