/*
 * Lays out the parts that the tabs share and supplies the callback through which their requests
 * reach the screen. A derived tab passes its sizes and texts in `Look`, adds its own keys to the
 * finished header, and extends `show` with a request that ends in `showingPlayers`. Both the list
 * and the text are changed by that callback.
 */
#include "Views/Friends/FriendTabView.h"

#include "Components/UIComponents/ThemedWidgets.h"

namespace Views {

using namespace Components::UIComponents;

FriendTabView::FriendTabView(const Context& context, Managers::FriendshipManager& manager, const Look& look)
    : ParentView(context), friendship(manager), header(addHeaderBar(*this, ui, {look.width, look.headerHeight})),
      list(add<FriendListScrollView>(ui, {.id = look.listId,
                                          .size = {look.width, look.listHeight},
                                          .friendship = manager,
                                          .holdsOnlyFriends = look.holdsOnlyFriends})),
      emptyText(add<Text>({.text = look.emptyText,
                           .font = theme.fontSet.dinar,
                           .size = theme.fontSizeSet.normal,
                           .color = theme.tableFontColor})) {
    constexpr double gap = 10;
    // The text takes the same place as the list, at its top, since it stands in for the rows.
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

// A reply without players shows the text and empties the list, so that no rows of an earlier reply
// stay behind it. The callback holds `this`, so it is to be passed along with the tab's `scope`.
Managers::FriendshipManager::OnPlayers FriendTabView::showingPlayers() {
    return [this](const Replies::PlayerList& reply) {
        emptyText.setVisible(!reply.players);
        list.updateList(reply.players ? Managers::FriendshipManager::getFriends(*reply.players)
                                      : std::vector<Models::FriendModel>());
    };
}

// Only the right edge and the height are set. With the header's right end at 300, a margin of 20
// puts the object's right edge at 280.
void FriendTabView::placeOnHeader(DisplayObject& object, double margin) const {
    object.setY(header.y());
    object.setRight(header.right() - margin);
}

// The button is given no position here. The caller has to place it, as with `placeOnHeader`.
Engine::DisplayObject& FriendTabView::addSearchButton(std::string buttonId, std::function<void()> onRelease) {
    return add<ButtonComponent>(ui, {.id = std::move(buttonId),
                                     .imageName = paths.FriendScene_Folder + "searchButton.png",
                                     .size = {theme.friendSceneSearchButtonWidth, theme.friendSceneSearchButtonHeight},
                                     .onRelease = std::move(onRelease)});
}

} // namespace Views
