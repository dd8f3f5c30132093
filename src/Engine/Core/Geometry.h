#pragma once

namespace Engine {

/// A position, or the way from one to another; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    [[nodiscard]] double length() const;
    bool operator==(const Point&) const = default;
};

/// An extent in the stage's units.
struct Size {
    double width = 0;
    double height = 0;

    static constexpr Size square(double side) { return {side, side}; }
    [[nodiscard]] constexpr Point center() const { return {width / 2, height / 2}; }
    friend constexpr Size operator*(Size size, double factor) { return {size.width * factor, size.height * factor}; }
    bool operator==(const Size&) const = default;
};

/// An extent in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// An upright rectangle, by its edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box centered(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }
    static constexpr Box at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    [[nodiscard]] constexpr bool intersects(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    [[nodiscard]] constexpr Box grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    [[nodiscard]] Box united(const Box& other) const;
    [[nodiscard]] Box intersected(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// Takes a point (x, y) to (a x + c y + dx, b x + d y + dy).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double dx = 0;
    double dy = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Point position, double xScale, double yScale, double degrees);

    [[nodiscard]] constexpr Point map(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }
    /// The upright box around the mapped one.
    [[nodiscard]] Box map(const Box& box) const;
    /// The point that maps to this one. Where a scale of 0 leaves none, a point that lies in no box.
    [[nodiscard]] Point unmap(Point point) const;
    [[nodiscard]] constexpr bool isUpright() const { return b == 0 && c == 0; }
    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
    bool operator==(const Transform&) const = default;
};

double radians(double degrees);

} // namespace Engine
