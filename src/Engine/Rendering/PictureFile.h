#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace Engine {

/// The width and height in a PNG file's header. Empty if the file cannot be read.
QSize pictureSize(const QString& file);

/// This part of a PNG file, as the painter draws it: `Format_RGB32` if the file has no alpha channel, premultiplied if
/// it has one. Only the rows down to the part's last are read, and only the part is kept. Null if the file cannot be
/// read or the part lies outside it.
QImage readPicture(const QString& file, const QRect& part);
/// The whole of it.
QImage readPicture(const QString& file);

} // namespace Engine
