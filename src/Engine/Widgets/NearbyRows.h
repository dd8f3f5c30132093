#pragma once

#include "Engine/Display/Group.h"

#include <functional>
#include <map>

namespace Engine {

/// The rows of a list of any length, of which only those near a window onto them exist as display objects: a row is
/// made as its place comes within one window's height of what is seen, and removed as it goes further. So what a list
/// costs follows what is seen, not how long it is. The owner keeps what each row shows, and a row is made anew from it.
class NearbyRows {
public:
    struct Params {
        double pitch = 0; ///< From the top of one row to the top of the next.
        double top = 0;   ///< Of the first row.
        std::size_t count = 0;
        /// Adds row `index`, counted from 0, to the group, and places it.
        std::function<DisplayObject&(Group& rows, std::size_t index)> make;
    };

    /// The rows go into their own group within this one.
    explicit NearbyRows(Group& content) : rows_(content.add<Group>()) {}

    /// Removes every row that was made, and makes those near the window, which runs down from `windowTop`.
    void reset(Params params, double windowTop, double windowHeight);
    /// After the window has moved.
    void follow(double windowTop, double windowHeight);

private:
    Group& rows_;
    Params params_;
    std::map<std::size_t, Weak<DisplayObject>> made_;
};

} // namespace Engine
