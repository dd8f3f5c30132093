/*
 * Serves the requests about friends and invitation codes. The three listing requests share
 * playersWho and differ only in the test that they pass to it. The others check everything first
 * and change accounts afterwards, so a refused request leaves the accounts as they were.
 * Friendship is stored on both sides, and both must change together.
 */
#include "server/Friends.h"

#include "server/Messages.h"

namespace Server::Friends {

namespace {

constexpr int invitationReward = 100;

/// A payload that lists the other players who match. "Nobody" is said by leaving the list out.
template <class Payload>
Payload playersWho(Call& call, const std::function<bool(const Account&)>& match) {
    const Account& asker = call.player();
    Payload payload;
    for (const auto& [id, account] : call.world.accounts.byId) {
        if (id == asker.id || !match(account))
            continue;
        Thrift::PlayerModel& player = payload.players.emplace_back(publicRecord(account));
        // Scripted players have no connection, yet count as online.
        player.__set_status(account.isScripted || call.world.relay.isOnline(id) ? 2 : 1);
        player.__set_is_friend(asker.friends.contains(id));
    }
    // Filling the list in place does not set Thrift's flag for the field, so it is set here, and
    // stays off for an empty list.
    payload.__isset.players = !payload.players.empty();
    return payload;
}

} // namespace

void list(Call& call) {
    call.reply.__set_friendshipGetListData(playersWho<Thrift::FriendshipGetListData>(
        call, [&](const Account& other) { return call.player().friends.contains(other.id); }));
}

// Matches any part of a name byte by byte; an empty query finds everyone but the asker.
void search(Call& call) {
    call.reply.__set_friendshipSearchData(playersWho<Thrift::FriendshipSearchData>(call, [&](const Account& other) {
        return other.name.find(call.request.friendshipSearchData.query) != std::string::npos;
    }));
}

void suggest(Call& call) {
    call.reply.__set_friendshipSuggestionData(playersWho<Thrift::FriendshipSuggestionData>(
        call, [&](const Account& other) { return !call.player().friends.contains(other.id); }));
}

void add(Call& call) {
    const Account& other = call.playerWithId(call.request.friendshipAddData.player_id);
    refuseUnless(other.id != call.player().id, "نمی\u200Cتونی با خودت دوست بشی.");
    call.world.accounts.befriend(call.player().id, other.id);
    call.reply.__set_friendshipAddData(call.request.friendshipAddData);
}

// Erases both halves of the friendship, as befriend inserts both.
void remove(Call& call) {
    const PlayerId other = call.playerWithId(call.request.friendshipRemoveData.player_id).id;
    refuseUnless(call.player().friends.contains(other), "این بازیکن دوست تو نیست.");
    call.playerToChange().friends.erase(other);
    call.world.accounts.change(other).friends.erase(call.player().id);
    call.reply.__set_friendshipRemoveData(call.request.friendshipRemoveData);
}

void claimInvitationReward(Call& call) {
    const std::string& code = call.request.claimInvitationRewardRequestData.invite_code;
    const Account* inviter = call.world.accounts.find([&](const Account& other) { return other.inviteCode == code; });
    // An inviter is recorded once and for good, so a player can claim only one reward, whatever
    // the code.
    refuseUnless(call.player().invitedBy == 0, "قبلا یک کد دعوت وارد کردی.");
    refuseUnless(inviter != nullptr && inviter != &call.player(), "این کد دعوت درست نیست.");
    Account& account = call.playerToChange();
    account.invitedBy = inviter->id;
    account.gold += invitationReward;
    // Both sides gain the same: a new player's 500 gold becomes 600, and the inviter gets 100 on
    // each such claim.
    call.world.accounts.change(inviter->id).gold += invitationReward;

    Thrift::ClaimInvitationRewardResultData result;
    result.__set_added_gold(invitationReward);
    result.__set_gold(account.gold);
    result.__set_invited_by(inviter->id);
    call.reply.__set_claimInvitationRewardResultData(result);
}

} // namespace Server::Friends
