/*
 * Lays out the dots symmetrically around the view's origin and slides a single marker image to the
 * active one.
 */
#include "Components/UIComponents/BulletIndicatorComponent.h"

namespace Components::UIComponents {

BulletIndicatorComponent::BulletIndicatorComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at), params_(params),
      marker_(add<Image>({.path = paths.Commons_Folder + "ActiveBullet.png",
                          .size = Size::square(0.9 * params.size),
                          .at = centerOf(1)})) {
    for (int index = 1; index <= params.numberOfCircles; ++index) {
        add<Image>({.path = paths.Commons_Folder + "DefaultBullet.png",
                    .size = Size::square(params.size),
                    .at = centerOf(index)});
    }
    // The marker was added in the initialiser list, before the dots, and would otherwise lie
    // beneath them.
    marker_.toFront();
    setActive(params.activeIndex);
}

void BulletIndicatorComponent::setActive(int index) {
    // Stored even when no such dot exists, so activeIndex() can differ from where the marker
    // stands.
    params_.activeIndex = index;
    if (index >= 1 && index <= params_.numberOfCircles)
        marker_.setPosition(centerOf(index));
}

Engine::Point BulletIndicatorComponent::centerOf(int index) const {
    // With three dots of size 11 and gap 12 the middle is 2, giving x of -23, 0 and 23; with four
    // it is 2.5.
    const double middleIndex = (params_.numberOfCircles + 1) / 2.0;
    return {(index - middleIndex) * (params_.size + params_.gap), 0};
}

} // namespace Components::UIComponents
