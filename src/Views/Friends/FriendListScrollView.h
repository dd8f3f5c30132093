#pragma once

#include "Views/Friends/FriendListRow.h"

namespace Views {

/// A scrolling list of players, centred on its position. It keeps every player's record, and rows for those near what
/// is seen.
class FriendListScrollView : public ParentView {
public:
    struct Params {
        std::string id;
        Size size;
        Managers::FriendshipManager& friendship;
        bool holdsOnlyFriends = false;
    };

    FriendListScrollView(const Context& context, const Params& params);

    /// Replaces the rows.
    void updateList(std::vector<Models::FriendModel> friends);

private:
    void closeGap(int position);
    void layOutRows();

    FriendListRow::List list_;
    Engine::ScrollView& scrollView_;
    std::vector<Models::FriendModel> friends_;
};

} // namespace Views
