#include "Views/Friends/FriendTabView.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/Routes.h"

namespace Views {

using namespace Components::UIComponents;

FriendTabView::FriendTabView(const Context& context, Managers::FriendshipManager& manager, const Look& look)
    : ParentView(context), friendship(manager),
      header(add<Image>({.path = paths.Commons_Folder + "header.png",
                         .size = {look.width, look.headerHeight},
                         .at = {ui.screen().width / 2, look.headerHeight / 2}})),
      list(add<FriendListScrollView>(ui, {.id = look.listId,
                                          .size = {look.width, look.listHeight},
                                          .friendship = manager,
                                          .holdsOnlyFriends = look.holdsOnlyFriends})),
      emptyText(add<Text>({.text = look.emptyText,
                           .font = theme.fontSet.dinar,
                           .size = theme.fontSizeSet.normal,
                           .color = theme.tableFontColor})) {
    addHeaderBackButton(*this, ui, header.bounds(), [this] { runtime().scenes().gotoScene(Scenes::MainMenuScene{}); });

    constexpr double gap = 10;
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&list, &emptyText}) {
        part->setX(header.x());
        part->setTop(header.bottom() + gap);
    }
    emptyText.setVisible(false);
    setVisible(false);
}

void FriendTabView::show() {
    setVisible(true);
}

void FriendTabView::hide() {
    setVisible(false);
}

Managers::FriendshipManager::OnPlayers FriendTabView::showingPlayers() {
    return [this](const Replies::PlayerList& reply) {
        emptyText.setVisible(!reply.players);
        list.updateList(reply.players ? friendship.getFriends(*reply.players) : std::vector<Models::FriendModel>());
    };
}

void FriendTabView::placeOnHeader(DisplayObject& object, double margin) const {
    object.setY(header.y());
    object.setRight(header.right() - margin);
}

Engine::DisplayObject& FriendTabView::addSearchButton(std::string buttonId, std::function<void()> onRelease) {
    return add<ButtonComponent>(ui, {.id = std::move(buttonId),
                                     .imageName = paths.FriendScene_Folder + "searchButton.png",
                                     .size = {theme.friendSceneSearchButtonWidth, theme.friendSceneSearchButtonHeight},
                                     .onRelease = std::move(onRelease)});
}

} // namespace Views
