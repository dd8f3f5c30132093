#pragma once

#include "Views/Context.h"
#include "Views/Vocabulary.h"

namespace Views {

/// The base of every view and widget. A view is its own display group: its parent owns it, and removing it ends its
/// timers, listeners, transitions and requests, so there is no teardown to forget.
class ParentView : public Engine::Actor, public Vocabulary {
public:
    /// Whether the touch lies strictly within three quarters of the object's width and height of its origin.
    static bool whitinArea(const DisplayObject& object, const TouchEvent& touch);

protected:
    explicit ParentView(const Context& context, Point position = {}, std::string viewId = {});

    const Context& ui;
    const Data::Theme& theme;
    const Data::Definitions::PathsData& paths;
};

} // namespace Views
