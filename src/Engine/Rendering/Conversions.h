#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Display/Style.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

namespace Engine {

inline QColor toQt(Color color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Box& box) {
    return {box.left, box.top, box.width(), box.height()};
}

inline QTransform toQt(const Transform& transform) {
    return {transform.a, transform.b, transform.c, transform.d, transform.dx, transform.dy};
}

/// The pixels whose centres lie in the box. Boxes that share an edge come out with neither a gap nor an overlap.
inline QRect snapped(const Box& box) {
    const QPoint topLeft(qRound(box.left), qRound(box.top));
    return {topLeft, QSize(qRound(box.right) - topLeft.x(), qRound(box.bottom) - topLeft.y())};
}

} // namespace Engine
