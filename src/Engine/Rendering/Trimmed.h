#pragma once

#include <QImage>

namespace Engine {

/// A premultiplied image without its transparent margins, but for one pixel that lets its edges be smoothed. Its
/// `offset()` says where it lay in the whole. Null if all is transparent.
QImage trimmed(const QImage& image);

} // namespace Engine
