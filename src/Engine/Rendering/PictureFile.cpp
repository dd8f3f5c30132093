#include "Engine/Rendering/PictureFile.h"

#include <QFile>
#include <QtEndian>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

/// What libpng needs while it reads one file, given back however the reading ends.
struct Reading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~Reading() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file)
            std::fclose(file);
    }
};

/// Opaque pixels as the file holds them, three bytes each, written out as `Format_RGB32`.
void widen(const png_byte* rgb, QRgb* out, int width) {
    for (const QRgb* end = out + width; out != end; ++out, rgb += 3)
        *out = 0xff000000 | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

/// Reads what the asset builder writes: eight bits a channel, RGB or RGBA, not interlaced. False for any other file,
/// and for one that libpng gives up on. libpng leaves by `longjmp`, so nothing here may own anything.
bool readRows(png_structp png, png_infop info, const QRect& part, QImage& image, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) // NOLINT(modernize-avoid-setjmp-longjmp): libpng has no other way to report a fault.
        return false;
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int type = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
    const bool hasAlpha = type == PNG_COLOR_TYPE_RGB_ALPHA;
    const QRect whole(0, 0, static_cast<int>(width), static_cast<int>(height));
    if (depth != 8 || interlace != PNG_INTERLACE_NONE || (type != PNG_COLOR_TYPE_RGB && !hasAlpha) ||
        png_get_valid(png, info, PNG_INFO_tRNS) != 0 || !whole.contains(part))
        return false;

    // Pixels with alpha are kept in the file's order of channels and premultiplied afterwards, all at once, which Qt
    // does in fewer instructions than libpng.
    image = QImage(part.size(), hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const int channels = hasAlpha ? 4 : 3;
    const bool isWholeRow = hasAlpha && part.width() == whole.width();
    row.resize(png_get_rowbytes(png, info));
    for (int y = 0; y <= part.bottom(); ++y) {
        if (y < part.top()) {
            png_read_row(png, row.data(), nullptr);
            continue;
        }
        uchar* const out = image.scanLine(y - part.top());
        png_read_row(png, isWholeRow ? out : row.data(), nullptr);
        const png_byte* const in = row.data() + std::ptrdiff_t{channels} * part.left();
        if (!hasAlpha)
            widen(in, reinterpret_cast<QRgb*>(out), part.width());
        else if (!isWholeRow)
            std::memcpy(out, in, std::size_t{4} * part.width());
    }
    return true;
}

[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

QImage readRows(const QString& file, const QRect& part) {
    Reading reading;
    reading.file = std::fopen(QFile::encodeName(file).constData(), "rb");
    if (!reading.file)
        return {};
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    reading.info = reading.png ? png_create_info_struct(reading.png) : nullptr;
    if (!reading.info)
        return {};
    png_init_io(reading.png, reading.file);
#ifdef PNG_IGNORE_ADLER32
    // The files are the game's own, and each chunk's CRC is still checked. The checksum of the inflated pixels took a
    // fifth of the time that a large picture takes to read.
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    QImage image;
    std::vector<png_byte> row;
    return readRows(reading.png, reading.info, part, image, row) ? image : QImage();
}

} // namespace

QSize pictureSize(const QString& file) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    QFile png(file);
    std::array<char, start.size() + 8> header{};
    if (!png.open(QIODevice::ReadOnly) || png.read(header.data(), header.size()) != qint64{header.size()} ||
        !std::equal(start.begin(), start.end(), header.begin()))
        return {};
    const auto width = qFromBigEndian<quint32>(header.data() + start.size());
    const auto height = qFromBigEndian<quint32>(header.data() + start.size() + 4);
    if (width > quint32{std::numeric_limits<int>::max()} || height > quint32{std::numeric_limits<int>::max()})
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

QImage readPicture(const QString& file, const QRect& part) {
    QImage image = readRows(file, part);
    if (image.isNull()) {
        // Naming the format spares Qt from loading its plugins to ask them.
        image = QImage(file, "PNG");
        image = image.rect().contains(part) ? image.copy(part) : QImage();
        image.setDevicePixelRatio(1); // Qt takes "@2x" in the name as a wish to have it drawn at half its size.
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage readPicture(const QString& file) {
    const QSize size = pictureSize(file);
    return size.isEmpty() ? QImage() : readPicture(file, QRect({}, size));
}

} // namespace Engine
