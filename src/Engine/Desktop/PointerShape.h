#pragma once

#include "Engine/Core/Geometry.h"

#include <Qt>

namespace Engine {

class Runtime;

/// The pointer's shape over a point of the content, as in any desktop program: an I-beam over a text field that a touch
/// there would reach, and an arrow everywhere else. Whatever takes the touch in front of the field, such as an alert's
/// backdrop, takes the pointer too.
[[nodiscard]] Qt::CursorShape pointerShapeAt(Runtime& runtime, Point point);

} // namespace Engine
