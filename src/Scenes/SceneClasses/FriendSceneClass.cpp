/*
 * Builds three views and a tab bar that switches between them, anew whenever the scene has been
 * shown. A view's place in the array is also its tab's index, so the two orders must match. The
 * route can ask for the second tab to be opened.
 */
#include "Scenes/SceneClasses/FriendSceneClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Libs/FlurryLibrary.h"
#include "Views/Friends/FriendListView.h"
#include "Views/Friends/PlayersSuggestionView.h"
#include "Views/Friends/SearchFriendView.h"

namespace Scenes::SceneClasses {

void FriendSceneClass::create() {
    addBackground(paths.Commons_Folder + "tabbarBackground.png");
}

void FriendSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    const std::array<Views::FriendTabView*, 3> views{
        &visit.keep(add<Views::FriendListView>(ui, friendship_, game_, analytics_)),
        &visit.keep(add<Views::SearchFriendView>(ui, friendship_)),
        &visit.keep(add<Views::PlayersSuggestionView>(ui, friendship_, analytics_))};

    const auto tab = [&](std::size_t index, std::string label, const std::string& icon) {
        // Captures the array and the index by value, because the tab bar keeps this callback after
        // show() has returned.
        const auto showOnlyThisView = [views, index] {
            for (Views::FriendTabView* view : views) {
                if (view != views[index])
                    view->hide();
            }
            views[index]->show();
        };
        // Ids count from one while indexes count from zero: index 0 becomes "tab1".
        return Engine::TabBar::Tab{.id = "tab" + std::to_string(index + 1),
                                   .label = std::move(label),
                                   .offImage = paths.FriendScene_Folder + icon + "Off.png",
                                   .onImage = paths.FriendScene_Folder + icon + "On.png",
                                   .onPress = showOnlyThisView};
    };
    auto& tabBar = visit.keep(Components::UIComponents::addTabBar(
        *this, ui, {tab(0, "دوستان", "friendList"), tab(1, "جستجو", "addFriends"), tab(2, "پیشنهاد", "addFriends")}));

    // Comes after the bar is complete and before the route's wish, so that the first tab is the
    // one left open when the route asks for nothing.
    tabBar.press(0);
    if (params<Route>().showSecondTab)
        tabBar.press(1);
    analytics_.logEvent("Friend Scene Shown");
}

} // namespace Scenes::SceneClasses
