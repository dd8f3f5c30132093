#pragma once

#include "Engine/Display/Group.h"

#include <string>

namespace Engine {

/// The root of the display tree, as large as the content area, and its layers from back to front.
class Stage {
public:
    explicit Stage(Runtime& runtime);

    Group& root() { return root_; }
    Group& scenes() { return scenes_; }
    /// For what belongs to no scene but gives way to an overlay. Tie it to an owner with Scope::keep.
    Group& aboveScenes() { return aboveScenes_; }
    Group& overlays() { return overlays_; }
    Group& aboveOverlays() { return aboveOverlays_; }

    void setActivityIndicator(bool isOn);
    [[nodiscard]] bool isActivityIndicatorOn() const { return static_cast<bool>(activityIndicator_); }

    /// Writes what the screen shows of the object, and nothing else, into an image file.
    bool capture(const DisplayObject& object, const std::string& file);
    [[nodiscard]] std::size_t objectCount() const;
    void clear();

private:
    Group root_;
    Group& scenes_;
    Group& aboveScenes_;
    Group& overlays_;
    Group& aboveOverlays_;
    Weak<DisplayObject> activityIndicator_;
};

} // namespace Engine
