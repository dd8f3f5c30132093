/*
 * Compares readPicture() and pictureSize() with what QImage makes of the same PNG files, for whole
 * pictures, parts, several pixel formats and broken content. The tests write their files into a
 * temporary folder that goes away with the fixture, then read them both ways. The yardstick is
 * asQtReadsIt(), which brings Qt's result to one of two 32-bit formats before the comparison.
 */
#include "Engine/Rendering/PictureFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct PictureFileTest : testing::Test {
    /// Soft edges and stripes, so that a wrong channel, premultiplication or row shows.
    static QImage pattern(QImage::Format format) {
        // With 37 pixels to a row, formats of one byte per pixel need padding, as QImage aligns
        // rows to four bytes. A reader that took the width for the row length would skew the
        // picture.
        QImage image(37, 23, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            // Red and green rise steadily and stay within a byte, up to 7 * 36 = 252 and 11 * 22 =
            // 242. Blue and alpha wrap at 256, which gives the sharp stripes.
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(7 * x, 11 * y, (x * y) % 256, (40 * x + 3 * y) % 256));
        }
        return image.convertToFormat(format);
    }

    QString save(const QImage& image, const char* name) const {
        const QString file = folder.filePath(name);
        // The names carry no suffix, so the format has to be spelt out here.
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }

    /// What the painter was given before the pictures had a reader of their own.
    static QImage asQtReadsIt(const QString& file) {
        const QImage image(file, "PNG");
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }

    QTemporaryDir folder;
};

TEST_F(PictureFileTest, AnyPartOfAnyKindOfFileComesOutAsQtWouldReadIt) {
    // The first two are what the asset builder writes; the others are left to Qt.
    const std::vector<std::pair<const char*, QImage::Format>> kinds{
        {"opaque", QImage::Format_RGB32},
        {"alpha", QImage::Format_ARGB32},
        {"palette", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"deep", QImage::Format_RGBA64_Premultiplied},
    };
    // The whole, a piece from the inside, the lower rows at full width (9 + 14 = 23) and the very
    // last pixel.
    const std::vector<QRect> parts{{0, 0, 37, 23}, {5, 3, 20, 11}, {0, 9, 37, 14}, {36, 22, 1, 1}};
    for (const auto& [name, format] : kinds) {
        const QString file = save(pattern(format), name);
        // Taken from the file and not from the pattern, because turning it into a palette or greys
        // has already lost colours.
        const QImage expected = asQtReadsIt(file);
        EXPECT_EQ(pictureSize(file), QSize(37, 23)) << name;
        EXPECT_EQ(readPicture(file), expected) << name;
        for (const QRect& part : parts) {
            const QImage read = readPicture(file, part);
            EXPECT_EQ(read.format(), expected.format()) << name;
            EXPECT_EQ(read, expected.copy(part)) << name << " at " << part.x() << "," << part.y();
        }
    }
}

TEST_F(PictureFileTest, WhatCannotBeReadGivesNothingOrWhatQtMakesOfIt) {
    const QString whole = save(pattern(QImage::Format_ARGB32), "whole");
    // One column too many: 30 + 8 = 38 of 37, while the rows just fit with 20 + 3 = 23. The result
    // is null, not a picture cut to what exists.
    EXPECT_TRUE(readPicture(whole, {30, 20, 8, 3}).isNull()) << "beyond its edge";
    EXPECT_TRUE(readPicture(folder.filePath("absent")).isNull());
    EXPECT_TRUE(pictureSize(folder.filePath("absent")).isEmpty());

    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is flushed and closed when the lambda returns, so the content is on disk before
    // anything reads it.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(content) == content.size());
        return out.fileName();
    };
    const QString text = write("text", "not a picture at all, but long enough for a header");
    EXPECT_TRUE(pictureSize(text).isEmpty());
    EXPECT_TRUE(readPicture(text).isNull());

    QByteArray damaged = bytes;
    // An XOR with a value other than zero is sure to change the byte. The length and the start of
    // the file stay as they were, so the fault shows only once the data is read.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
    // Whatever Qt salvages is the measure, be it a partly filled picture or none; two null images
    // compare equal.
    for (const QString& broken : {write("cut", bytes.first(bytes.size() * 2 / 3)), write("damaged", damaged)})
        EXPECT_EQ(readPicture(broken), asQtReadsIt(broken)) << broken.toStdString();
}

} // namespace
} // namespace Engine
