#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/Style.h"
#include "Engine/Widgets/NearbyRows.h"

namespace Engine {

/// How scrolled content answers the finger.
struct Scrolling {
    bool isHorizontal = true;
    bool isVertical = true;
    bool isLocked = false; ///< The finger moves nothing; `scrollTo` still does.
    bool bounces = true;
    double friction = 0;    ///< Added to the rate, 3 per second, at which momentum dies by itself.
    double maxVelocity = 2; ///< In units per millisecond.
    /// A drag that goes far more sideways than down is let go, for what lies in front, such as pages to swipe.
    bool leavesSidewaysSwipes = false;
};

/// A window, centred on its position, onto content that the finger drags and flings. The content's origin starts at
/// the window's top-left corner, and its position turns negative as it is scrolled.
class ScrollView : public Actor {
public:
    struct Params {
        Size size;
        Point at;
        Color background = transparent;
        Scrolling scrolling;
        /// Hears each phase of a touch that the view holds, after the content has followed it. A touch that was
        /// handed over, or that stopped the momentum, has no `Began`.
        std::function<void(const TouchEvent&)> listener;
        std::function<void()> onScroll; ///< Whenever the content has moved, for whatever reason.
    };

    ScrollView(Runtime& runtime, const Params& params);

    /// Add what is to be scrolled here.
    Group& content() { return content_; }
    [[nodiscard]] Point contentPosition() const { return content_.position(); }
    /// Goes no further than the content reaches.
    void scrollTo(Point position, Duration time = {});
    /// In place of the content's own right and bottom edges.
    void setScrollSize(Size size) { scrollSize_ = size; }
    /// Brings the content back within its ends, after it has shrunk.
    void settle() { glide({}); }
    /// A list of rows that run down the content, of which only those near the window exist (see NearbyRows). They
    /// replace the rows given before, and stand in front of what the content held then.
    void setRows(NearbyRows::Params rows);
    /// Takes over a touch that began on a child. The content follows from where the finger is now.
    void takeTouch(const TouchEvent& event);
    /// The same, but only once the finger has been dragged sideways.
    void takeSidewaysDrag(const TouchEvent& event);

private:
    struct Sample {
        Duration time;
        Point finger;
    };

    bool handleTouch(const TouchEvent& event);
    void grab(const TouchEvent& event);
    void follow(Point finger);
    void record(Point finger);
    [[nodiscard]] Point fingerVelocity() const;
    void glide(Point velocity);
    [[nodiscard]] bool isVisiblyGliding() const;
    void place(Point position);
    [[nodiscard]] Point lowestPosition() const;
    [[nodiscard]] Point alongFreeAxes(Point vector) const;

    Params params_;
    Group& content_;
    std::optional<Size> scrollSize_;
    std::optional<NearbyRows> rows_;
    Point grabOffset_; ///< From the finger to the content's origin.
    std::vector<Sample> samples_;
    Handle momentum_;
    Point momentumRest_;
};

} // namespace Engine
