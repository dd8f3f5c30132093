/*
 * Builds the fixed layers under one root and keeps references to them for as long as the stage
 * lives. Scenes and overlays come and go inside the layers, while the activity indicator is added
 * straight to the root, after them.
 */
#include "Engine/Display/Stage.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Widgets/ActivityIndicator.h"

namespace Engine {

// The order of the add calls is the order from back to front. root_ must stay declared before the
// references, since members are initialised in order of declaration.
Stage::Stage(Runtime& runtime)
    : root_(runtime), scenes_(root_.add<Group>()), aboveScenes_(root_.add<Group>()), overlays_(root_.add<Group>()),
      aboveOverlays_(root_.add<Group>()) {
    root_.setClip(Box::at({}, runtime.contentSize()));
    root_.isRoot_ = true;
}

void Stage::setActivityIndicator(bool isOn) {
    if (!isOn)
        discard(activityIndicator_);
    else if (!activityIndicator_)
        activityIndicator_ = root_.add<ActivityIndicator>();
}

bool Stage::capture(const DisplayObject& object, const std::string& file) {
    return root_.runtime().renderer().capture(object, file);
}

std::size_t Stage::objectCount() const {
    std::size_t count = 0;
    root_.forEachDescendant([&](DisplayObject&) { ++count; });
    return count;
}

void Stage::clear() {
    setActivityIndicator(false);
    // Empties the layers but leaves them in the tree, because the references must stay valid.
    for (Group* layer : {&overlays_, &scenes_, &aboveScenes_, &aboveOverlays_})
        layer->removeChildren();
}

} // namespace Engine
