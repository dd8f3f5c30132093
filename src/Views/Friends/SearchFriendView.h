#pragma once

#include "Views/Friends/FriendTabView.h"

namespace Engine {
class TextField;
}

namespace Views {

/// The tab that finds players by name.
class SearchFriendView : public FriendTabView {
public:
    SearchFriendView(const Context& context, Managers::FriendshipManager& manager);

    void show() override;
    void hide() override;

private:
    void searchButtonListener();
    void warn(std::string warning);
    void clear();

    Engine::TextField& field_;
};

} // namespace Views
