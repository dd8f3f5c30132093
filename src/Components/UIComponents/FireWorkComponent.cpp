/*
 * Starts a burst of sparks around a point and later gathers some of them at another. launchSpark
 * gives each spark a random look, size, direction and reach, and the sparks become children of
 * this view. gather walks those same children, so it acts on whatever earlier calls of explode
 * have left here. Each gathered spark removes itself when its last transition ends.
 */
#include "Components/UIComponents/FireWorkComponent.h"

#include "Engine/Display/Spark.h"

#include <cmath>

namespace Components::UIComponents {
namespace {

using std::chrono::milliseconds;

/// Of the spark with this number, counted from 1, on its way to the target.
Engine::Easing flightEasing(int number) {
    if (number == 3)
        return Engine::Easing::inCubic;
    // Number 3 eases by inCubic, 6 by inExpo, and 9, 12 and later ones move evenly.
    return number == 6 ? Engine::Easing::inExpo : Engine::Easing::linear;
}

} // namespace

void FireWorkComponent::explode(Point center, const std::function<void()>& onLaunched) {
    for (int left = runtime().random().integer(10, 20); left > 0; --left)
        launchSpark(center);
    // Calling an empty std::function would throw, and the default argument is empty.
    if (onLaunched)
        onLaunched();
}

void FireWorkComponent::gather(Point target) {
    int number = 0;
    for (const auto& child : children()) {
        Engine::Transition end{
            .time = 100ms, .delay = 450ms, .alpha = 0, .onComplete = [spark = child.get()] { spark->removeSelf(); }};
        // Counting goes up for each child, so of seven sparks the third and sixth fly. The rest
        // keep the short fade where they are.
        if (++number % 3 == 0) {
            end.time = milliseconds(runtime().random().integer(600, 900));
            end.x = target.x;
            end.y = target.y;
            end.easing = flightEasing(number);
        }
        child->animate(std::move(end));
    }
}

void FireWorkComponent::launchSpark(Point center) {
    Engine::Random& random = runtime().random();
    auto& spark = add<Engine::Spark>({.path = paths.Particle_Folder + std::to_string(random.integer(1, 4)) + ".png",
                                      .side = static_cast<double>(random.integer(8, 32)),
                                      .at = center});
    spark.setScale(2);

    const double angle = Engine::radians(random.integer(0, 360));
    const int stride = random.integer(20, 40);
    // The reach is a factor times the stride: 2 and 30 put the end 60 from the centre.
    const Point end = center - Point{std::cos(angle), std::sin(angle)} * (random.integer(1, 3) * stride);
    spark.animate({.time = milliseconds(random.integer(1200, 1800)),
                   .x = end.x,
                   .y = end.y,
                   .scale = 0.4,
                   .easing = Easing::outExpo,
                   .tag = "explode"});
}

} // namespace Components::UIComponents
