/*
 * Gives views their shared context, theme and paths by reference, so these must outlive the view,
 * and a touch test with a margin around the object.
 */
#include "Views/ParentView.h"

#include <cmath>

namespace Views {

ParentView::ParentView(const Context& context, Point position, std::string viewId)
    : Actor(context.runtime, position), ui(context), theme(context.theme), paths(context.paths) {
    id = viewId.empty() ? "View Module" : std::move(viewId);
}

bool ParentView::whitinArea(const DisplayObject& object, const TouchEvent& touch) {
    const Point offset = touch.position - object.localToContent();
    // An object 100 wide takes touches less than 75 from its origin, which is 25 beyond each side
    // when it is centred there.
    const Size reach = object.size() * 0.75;
    return std::abs(offset.x) < reach.width && std::abs(offset.y) < reach.height;
}

} // namespace Views
