#pragma once

#include "Models/ParentModel.h"
#include "Models/Wire.h"

namespace Models {

/// A player in the list of friends, of search results or of suggestions.
struct FriendModel : ParentModel {
    enum class Status { Offline = 1, Online = 2 };

    explicit FriendModel(const Wire::PlayerModel& record)
        : id(record.id.value_or("")), name(record.name.value_or("")),
          status(record.status == static_cast<int>(Status::Online) ? Status::Online : Status::Offline),
          isFriend(record.is_friend.value_or(false)) {}

    std::string id;
    std::string name;
    Status status;
    bool isFriend;
};

} // namespace Models
