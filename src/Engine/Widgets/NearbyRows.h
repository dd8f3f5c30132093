#pragma once

#include "Engine/Display/Group.h"

#include <functional>
#include <map>
#include <optional>

namespace Engine {

/// The rows of a list of any length, of which only those near a window onto them exist as display objects: a row is
/// made as its place comes within reach of what is seen, and removed as it goes further. So what a list costs follows
/// what is seen, not how long it is. The owner keeps what each row shows, and a row is made anew from it. A grid is a
/// list whose rows are cut into columns, and its items come and go across as well as down.
class NearbyRows {
public:
    struct Params {
        double pitch = 0;      ///< From the top of one row to the top of the next.
        double top = 0;        ///< Of the first row.
        std::size_t count = 0; ///< Of rows.
        /// Adds item `index`, counted from 0 and row by row, to the group, and places it.
        std::function<DisplayObject&(Group& rows, std::size_t index)> make;
        /// Past the window on each side. A window's length, by default, so that a fling finds its rows made, and a
        /// row is not made and removed again while the finger plays about one place.
        std::optional<double> reach;
        // A grid's columns. With none, a row is a single item that spans the window.
        std::size_t columns = 0;
        double columnPitch = 0;
        double left = 0; ///< Of the first column.
    };

    /// The rows go into their own group within this one.
    explicit NearbyRows(Group& content) : rows_(content.add<Group>()) {}

    /// Removes every row that was made, and makes those near the window, which runs down from `windowTop`.
    void reset(Params params, double windowTop, double windowHeight);
    void reset(Params params, Box window);
    /// After the window has moved.
    void follow(double windowTop, double windowHeight);
    void follow(Box window);

private:
    struct Span {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    /// The places along one axis that lie within reach of the window's stretch of it.
    [[nodiscard]] Span near(double from, double length, double start, double pitch, std::size_t count) const;

    Group& rows_;
    Params params_;
    std::map<std::size_t, Weak<DisplayObject>> made_;
};

} // namespace Engine
