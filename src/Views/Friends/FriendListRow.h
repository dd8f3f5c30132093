#pragma once

#include "Models/FriendModel.h"
#include "Views/ParentView.h"

namespace Engine {
class ScrollView;
}
namespace Managers {
class FriendshipManager;
}

namespace Views {

/// One player in a list: the name, whether they are online, and a key that adds or removes them as a friend. It shows
/// and changes a record that its list keeps, so that a row made again later shows what this one left.
class FriendListRow : public ParentView {
public:
    /// What the rows of one list have in common.
    struct List {
        Managers::FriendshipManager& friendship;
        bool holdsOnlyFriends = false; ///< A row whose friend is removed leaves; elsewhere it offers to add them again.
    };
    struct Params {
        Models::FriendModel& friendData;
        List list;
        Engine::ScrollView& scrollView;
    };

    /// From the top of one row to the next, in row heights.
    static constexpr double pitch = 1.2;

    FriendListRow(const Context& context, const Params& params);

    /// Moves it to this position of its list, counted from 1.
    void placeAt(int position);

protected:
    void onRemoved() override;

private:
    void buildActionArea();
    bool handleTouch(DisplayObject& area, const TouchEvent& touch);
    void askForConfirmation();
    void sendRequest();
    void setFriend(bool isFriend);
    void leaveList();
    [[nodiscard]] std::string actionImagePath() const;

    Models::FriendModel& friendData_;
    List list_;
    Engine::ScrollView& scrollView_;
    Image* touchableAreaImage_ = nullptr;
    int position_ = 0;
    bool isLeaving_ = false;
};

} // namespace Views
