#pragma once

#include "Managers/RankingController.h"
#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Libs {
class FlurryLibrary;
}

namespace Scenes::SceneClasses {

/// The overall ranking and the lottery ranking, a tab each.
class RankingSceneClass : public ParentSceneClass {
public:
    using Route = RankingScene;

    RankingSceneClass(const Views::Context& context, Managers::RankingController& rankings,
                      const Models::PlayerModel& mainPlayer, Libs::FlurryLibrary& analytics)
        : ParentSceneClass(context), rankings_(rankings), mainPlayer_(mainPlayer), analytics_(analytics) {}

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void openLotteryTab();
    void openTotalTab();
    Managers::RankingController::OnRanking presenter(const char* analyticsEvent);

    Managers::RankingController& rankings_;
    const Models::PlayerModel& mainPlayer_;
    Libs::FlurryLibrary& analytics_;
    /// Owns the selected tab's request and its view, so that no other reply is ever shown.
    Engine::Scope& tab_ = makeScope();
};

} // namespace Scenes::SceneClasses
