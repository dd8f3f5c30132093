/*
 * Does the arithmetic behind placing, combining and undoing 2D transforms, and behind joining and
 * cutting the upright boxes that they map. Everything is computed in doubles from the arguments
 * alone, with no shared state.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Point::length() const {
    return std::hypot(x, y);
}

// An empty box still counts as a place: {0, 0, 0, 0} united with {5, 5, 10, 10} gives {0, 0, 10,
// 10}.
Box Box::united(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Box Box::intersected(const Box& other) const {
    // Without this, boxes that lie apart would give crossed edges: 0 to 10 and 20 to 30 would run
    // from 20 to 10, a width of -10.
    if (!intersects(other))
        return {};
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Transform Transform::placing(Point position, double xScale, double yScale, double degrees) {
    // Whole turns stay exactly upright, which is what lets an object be copied to the screen without resampling.
    if (degrees == 0 || std::fmod(degrees, 360) == 0)
        return {xScale, 0, 0, yScale, position.x, position.y};
    // As y grows downwards, this turns clockwise: at 90 degrees (1, 0) goes to (0, 1), which is
    // below the origin.
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees));
    return {xScale * cosine, xScale * sine, -yScale * sine, yScale * cosine, position.x, position.y};
}

// Maps the centre, then adds up how far each side reaches along each axis. A 10 by 4 box after a
// quarter turn has a half width of 2 and a half height of 5.
Box Transform::map(const Box& box) const {
    const Point center = map(box.center());
    const double halfWidth = (std::abs(a) * box.width() + std::abs(c) * box.height()) / 2;
    const double halfHeight = (std::abs(b) * box.width() + std::abs(d) * box.height()) / 2;
    return {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
}

Point Transform::unmap(Point point) const {
    const double determinant = a * d - b * c;
    // Dividing by 0 could give NaN. Infinity fails the `point.x < right` test in Box::contains.
    if (determinant == 0)
        return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const Point moved = point - Point{dx, dy};
    return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner offset is scaled and turned by the outer transform too: 3 under a scale of 2 and
    // an offset of 10 becomes 16.
    const Point origin = outer.map(Point{inner.dx, inner.dy});
    return {.a = outer.a * inner.a + outer.c * inner.b,
            .b = outer.b * inner.a + outer.d * inner.b,
            .c = outer.a * inner.c + outer.c * inner.d,
            .d = outer.b * inner.c + outer.d * inner.d,
            .dx = origin.x,
            .dy = origin.y};
}

} // namespace Engine
