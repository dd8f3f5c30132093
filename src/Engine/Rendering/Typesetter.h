#pragma once

#include "Engine/Rendering/ShapedText.h"

#include <QCache>
#include <QFont>

#include <map>
#include <memory>

namespace Engine {

class AssetIndex;

/// Loads fonts and shapes texts. A board's thousand cells share a few dozen shapes, so recent ones are kept.
class Typesetter {
public:
    explicit Typesetter(AssetIndex& assets) : assets_(assets) {}

    std::shared_ptr<const ShapedText> shape(const Text::Params& params);
    /// At ShapedText::layoutPixelSize.
    const QFont& fontFor(Font font);

private:
    AssetIndex& assets_;
    std::map<std::string, QFont, std::less<>> fonts_;
    QCache<QByteArray, std::shared_ptr<const ShapedText>> recent_{512};
    quint64 serial_ = 0;
};

} // namespace Engine
