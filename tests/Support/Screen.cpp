/*
 * Reads the state of the display tree and the runtime for tests to check. The searches walk all
 * descendants of a group and pick by type or id, while a Census holds counts taken at one moment,
 * so that two of them show what was left behind in between.
 */
#include "Support/Screen.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Stage.h"
#include "Engine/Display/Text.h"
#include "Engine/Motion/Timeline.h"

#include <ostream>

namespace Tests {

std::vector<std::string> textsIn(const Engine::Group& group) {
    std::vector<std::string> texts;
    group.forEachDescendant([&](Engine::DisplayObject& object) {
        if (const auto* text = dynamic_cast<Engine::Text*>(&object);
            text && text->isOnScreen() && !text->text().empty())
            texts.push_back(text->text());
    });
    return texts;
}

std::string imageIn(const Engine::Group& group) {
    std::string path;
    group.forEachDescendant([&](Engine::DisplayObject& object) {
        // The walk goes on after a match, so the path is set only while it is still empty.
        if (const auto* image = dynamic_cast<Engine::Image*>(&object); image && path.empty())
            path = image->path();
    });
    // "a/b.png" gives "b.png". Without a slash, rfind() gives npos, which wraps round to 0 when
    // one is added, so the whole path stays.
    return path.substr(path.rfind('/') + 1);
}

std::vector<Engine::DisplayObject*> allIn(const Engine::Group& group, std::string_view id) {
    std::vector<Engine::DisplayObject*> found;
    group.forEachDescendant([&](Engine::DisplayObject& object) {
        // Visibility is not asked, so hidden objects are found too. The pointers are good only as
        // long as the tree keeps the objects.
        if (object.id == id)
            found.push_back(&object);
    });
    return found;
}

Census::Census(Engine::Runtime& runtime)
    : objects(runtime.stage().objectCount()), timers(runtime.timeline().timerCount()),
      transitions(runtime.timeline().transitionCount()), listeners(runtime.events().listenerCount()) {}

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.objects << " objects, " << census.timers << " timers, " << census.transitions
               << " transitions, " << census.listeners << " listeners";
}

} // namespace Tests
