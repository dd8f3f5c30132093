/*
 * Puts two rankings under one tab bar, one on screen at a time. Showing the scene builds the bar
 * afresh and opens the total ranking. Opening a tab empties the shared tab scope, then asks the
 * controller for that tab's ranking with the same scope, and the reply builds its view into it.
 * Emptying the scope is therefore what removes one tab's view before the next one's arrives.
 */
#include "Scenes/SceneClasses/RankingSceneClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Libs/FlurryLibrary.h"
#include "Models/PlayerModel.h"
#include "Views/Ranking/RankingView.h"

namespace Scenes::SceneClasses {

using namespace Components::UIComponents;

void RankingSceneClass::create() {
    addBackground(paths.Commons_Folder + "tabbarBackground.png");
    const Image& header = addHeaderBar(
        *this, ui, {theme.rankingSceneFirstTabbarViewWidth, theme.rankingSceneFirstTabbarViewHeaderHeight});
    add<Image>({.path = paths.RankingScene_Folder + "title.png", .size = {130, 44}, .at = header.position()});
}

void RankingSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    // Counted from 0 in the list below. The tab opened at the end of this method has to be the
    // same one, or the bar would mark one ranking and show the other.
    constexpr std::size_t totalTab = 1;
    const std::string& folder = paths.RankingScene_Folder;
    visit.keep(addTabBar(*this, ui,
                         {{.id = "lottoryRanking",
                           .label = "رتبه‌بندی قرعه‌کشی",
                           .offImage = folder + "lotteryRankOff.png",
                           .onImage = folder + "lotteryRankOn.png",
                           .onPress = [this] { openLotteryTab(); }},
                          {.id = "totalRanking",
                           .label = "رتبه‌بندی کلی",
                           .offImage = folder + "totalRankOff.png",
                           .onImage = folder + "totalRankOn.png",
                           .onPress = [this] { openTotalTab(); }}},
                         totalTab));
    openTotalTab();
}

// The tab scope belongs to the scene and not to the visit, so it has to be emptied here.
void RankingSceneClass::hide(Phase phase) {
    if (phase == Phase::Did)
        tab_.clear();
}

void RankingSceneClass::openLotteryTab() {
    tab_.clear();
    rankings_.fetchLottoryRankings(tab_, presenter("Lottery Ranking Got Shown"));
}

void RankingSceneClass::openTotalTab() {
    tab_.clear();
    rankings_.fetchTotalRankings(tab_, presenter("Total Ranking Got Shown"));
}

// The event is logged when the reply arrives, not when the tab is pressed. The handler keeps the
// bare pointer, so pass a string literal or something else that outlives the request.
Managers::RankingController::OnRanking RankingSceneClass::presenter(const char* analyticsEvent) {
    return [this, analyticsEvent](const Replies::Ranking& ranking) {
        analytics_.logEvent(analyticsEvent);
        tab_.keep(add<Views::RankingView>(ui, ranking, mainPlayer_.id));
    };
}

} // namespace Scenes::SceneClasses
