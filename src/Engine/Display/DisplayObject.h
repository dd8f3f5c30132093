#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Handle.h"
#include "Engine/Input/TouchEvent.h"
#include "Engine/Motion/Transition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Group;
class Runtime;

/// Anything on the screen. Its group owns it; whoever may outlive it holds a Weak. Images, shapes and texts are
/// centred on their position. Make one with Group::add.
class DisplayObject : public Trackable {
public:
    virtual ~DisplayObject() = default;

    /// What tests find it by.
    std::string id;
    TouchHandler onTouch;
    TouchHandler onTap;

    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    [[nodiscard]] double xScale() const { return xScale_; }
    [[nodiscard]] double yScale() const { return yScale_; }
    [[nodiscard]] double rotation() const { return rotation_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] bool isVisible() const { return isVisible_; }

    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void setScale(double xScale, double yScale);
    void setScale(double scale) { setScale(scale, scale); }
    /// In degrees, clockwise.
    void setRotation(double rotation);
    void setAlpha(double alpha);
    void setVisible(bool isVisible);

    /// Before scale and rotation.
    [[nodiscard]] double width() const { return localBounds().width(); }
    [[nodiscard]] double height() const { return localBounds().height(); }
    [[nodiscard]] Size size() const { return localBounds().size(); }
    /// The edges as they lie in the parent, for laying out: `label.setRight(icon.left() - 5)`.
    [[nodiscard]] Box bounds() const { return transform_.map(localBounds()); }
    [[nodiscard]] double left() const { return bounds().left; }
    [[nodiscard]] double right() const { return bounds().right; }
    [[nodiscard]] double top() const { return bounds().top; }
    [[nodiscard]] double bottom() const { return bounds().bottom; }
    void setLeft(double edge) { setX(x() + edge - left()); }
    void setRight(double edge) { setX(x() + edge - right()); }
    void setTop(double edge) { setY(y() + edge - top()); }
    void setBottom(double edge) { setY(y() + edge - bottom()); }

    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Transform contentTransform() const;
    [[nodiscard]] Point localToContent(Point point = {}) const { return contentTransform().map(point); }
    [[nodiscard]] Point contentToLocal(Point point) const { return contentTransform().unmap(point); }
    [[nodiscard]] Box contentBounds() const { return contentTransform().map(localBounds()); }

    /// Visible and not fully faded.
    [[nodiscard]] bool isShown() const { return isVisible_ && alpha_ > 0; }
    [[nodiscard]] bool isWithinShownGroups() const;
    [[nodiscard]] bool isOnScreen() const { return isShown() && isWithinShownGroups(); }

    /// Keeps every touch and tap on it from what lies behind. A shown shape is touchable whatever its colour.
    void swallowTouches();
    /// Swallows touches too, and runs the action whenever one ends on it.
    void onTouchEnded(std::function<void()> action);
    /// The rest of the touch under way comes here, wherever the finger goes.
    void takeFocus();
    void releaseFocus();
    [[nodiscard]] bool hasFocus() const;

    /// The transition ends with this object, so its callbacks may capture the object and the views that hold it.
    Handle animate(Transition transition);
    /// Each starts when the one before has ended.
    void animateInTurn(std::vector<Transition> steps);
    /// Fades out and in again once a period, until cancelled.
    void blink(Duration period, std::string_view tag);
    /// This object's transitions with the tag, or all of them.
    void cancelTransitions(std::string_view tag = {});

    [[nodiscard]] Runtime& runtime() const { return runtime_; }
    [[nodiscard]] Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// It vanishes at once with all that it holds and owns, and is freed when the running handler has returned.
    void removeSelf();

    [[nodiscard]] virtual Box localBounds() const = 0;
    /// Where it may put paint, which strokes and the flourishes of letters take beyond its bounds.
    [[nodiscard]] virtual Box paintBounds() const { return localBounds(); }
    virtual void paint(Canvas& canvas) const = 0;
    [[nodiscard]] virtual const Group* asGroup() const { return nullptr; }
    /// No two looks of any objects of a runtime share a revision, which is how the renderer tells what changed.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

protected:
    explicit DisplayObject(Runtime& runtime, Point position = {});

    /// For subclasses to call when what they paint has changed, or its extent too.
    void lookChanged();
    void extentChanged();
    /// Called once, when it or a group that holds it is removed.
    virtual void onRemoved() {}

private:
    friend class Group;

    void placementChanged();
    void requestPaint();
    /// Gives it, if it is a group, and the groups that hold it a new subtree revision.
    void noteChange();

    Runtime& runtime_;
    Group* parent_ = nullptr;
    Transform transform_;
    Point position_;
    double xScale_ = 1;
    double yScale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    std::uint64_t revision_;
    bool isVisible_ = true;
};

/// Removes the object, if it is still there.
template <class Object>
void discard(const Weak<Object>& object) {
    if (Object* present = object.get())
        present->removeSelf();
}

} // namespace Engine
