/*
 * Builds everything in its constructor: a dimmed screen, a disc and a ring of dots, which a
 * repeating timer then turns while the actor fades in.
 */
#include "Engine/Widgets/ActivityIndicator.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Services/Keyboard.h"

namespace Engine {

ActivityIndicator::ActivityIndicator(Runtime& runtime) : Actor(runtime, runtime.contentSize().center()) {
    constexpr int dotCount = 8;
    constexpr double degreesApart = 360.0 / dotCount;
    const DisplayConfig& display = runtime.display();
    runtime.services().keyboard.dismiss();

    add<Rect>({.size = display.content, .fill = Color{0, 0, 0, 0.35}});
    add<Circle>({.radius = 30, .fill = display.background.withAlpha(0.9)});
    auto& ring = add<Group>();
    for (int i = 1; i <= dotCount; ++i) {
        const double strength = static_cast<double>(i) / dotCount;
        // The dots grow in size and strength round the ring: the first, at 45 degrees, has
        // strength 0.125 and radius 2.25, the eighth, back at the top, strength 1 and radius 4.
        ring.add<Circle>({.radius = 2 + 2 * strength,
                          .at = Transform::placing({}, 1, 1, i * degreesApart).map(Point{0, -16}),
                          .fill = display.accent.withAlpha(strength)});
    }
    // A step equals the gap between two dots, so dots land on each other's places.
    scope.every(100ms, [&ring] { ring.setRotation(ring.rotation() + degreesApart); });

    // Most answers come within a few frames, and the screen should not flash for those.
    setAlpha(0);
    animate({.time = 150ms, .delay = 150ms, .alpha = 1});
}

} // namespace Engine
