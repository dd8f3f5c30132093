#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Text.h"

namespace Views {

/// The engine's names that every view and scene uses. Inheriting them keeps layout code short without a using
/// directive in any header.
struct Vocabulary {
    using Align = Engine::Align;
    using Circle = Engine::Circle;
    using Color = Engine::Color;
    using Easing = Engine::Easing;
    using Image = Engine::Image;
    using Point = Engine::Point;
    using Rect = Engine::Rect;
    using Size = Engine::Size;
    using Text = Engine::Text;
    using TouchEvent = Engine::TouchEvent;
    template <class Object>
    using Weak = Engine::Weak<Object>;
};

} // namespace Views
