/*
 * Turns text parameters into shaped glyphs by way of two caches: recent shapes under a byte key,
 * and fonts under their file path. On a miss, shape() takes the font from fontFor(), which
 * registers its file if need be, and gives the new shape the next serial number.
 */
#include "Engine/Rendering/Typesetter.h"

#include "Engine/Rendering/AssetIndex.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <array>

namespace Engine {
namespace {

QByteArray keyOf(const Text::Params& params) {
    // An array of doubles has no padding, so its raw bytes can serve as a key.
    const std::array numbers{params.size,
                             params.wrapWidth,
                             params.maxWidth,
                             params.lineSpacing,
                             static_cast<double>(params.maxLines),
                             static_cast<double>(params.align)};
    QByteArray key(reinterpret_cast<const char*>(numbers.data()), sizeof numbers);
    // The zero byte keeps file "a" with text "bc" apart from file "ab" with text "c".
    return key.append(QByteArrayView(params.font.file)).append('\0').append(QByteArrayView(params.text));
}

/// Fonts are registered with the process, not with a runtime, and registering one anew would void the glyphs that
/// another runtime holds. A font's family is the start of its file's name, as in "Family-Regular.ttf".
QString registerFont(const QString& file) {
    const QString family = QFileInfo(file).baseName().section(u'-', 0, 0);
    if (!QFontDatabase::hasFamily(family))
        QFontDatabase::addApplicationFont(file);
    return family;
}

} // namespace

std::shared_ptr<const ShapedText> Typesetter::shape(const Text::Params& params) {
    const QByteArray key = keyOf(params);
    if (const auto* known = recent_.object(key))
        return *known;
    auto shaped = std::make_shared<const ShapedText>(params, fontFor(params.font), ++serial_);
    // The cache holds its own shared pointer, so a shape that it drops lives on with its users.
    // Shaped again, that text gets a new serial.
    recent_.insert(key, new std::shared_ptr(shaped));
    return shaped;
}

const QFont& Typesetter::fontFor(Font font) {
    if (const auto known = fonts_.find(font.file); known != fonts_.end())
        return known->second;

    const std::string path(font.file);
    QFont loaded;
    // Without a path or a file the font keeps its default family, and is stored all the same, so
    // the lookup is not repeated.
    if (const QString file = path.empty() ? QString() : assets_.expect(path); !file.isEmpty())
        loaded.setFamily(registerFont(file));
    loaded.setPixelSize(ShapedText::layoutPixelSize);
    loaded.setHintingPreference(QFont::PreferNoHinting);
    loaded.setStyleStrategy(QFont::NoSubpixelAntialias);
    return fonts_.emplace(path, loaded).first->second;
}

} // namespace Engine
