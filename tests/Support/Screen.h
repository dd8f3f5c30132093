#pragma once

#include "Engine/Display/Group.h"

#include <string>
#include <vector>

namespace Tests {

/// The texts within a group that are shown and not empty, from back to front.
std::vector<std::string> textsIn(const Engine::Group& group);
/// The file name of the hindmost image within a group.
std::string imageIn(const Engine::Group& group);
/// The objects within a group that have this id, wherever they stand.
std::vector<Engine::DisplayObject*> allIn(const Engine::Group& group, std::string_view id);

/// What is alive in a runtime, to be compared before and after.
struct Census {
    explicit Census(Engine::Runtime& runtime);

    std::size_t objects;
    std::size_t timers;
    std::size_t transitions;
    std::size_t listeners;

    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census);

} // namespace Tests
