#include "Data/Definitions/NetworkEventTypesData.h"
#include "Support/BareClient.h"
#include "server/AccountFile.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using Support::BareClient;
using namespace testing;
namespace Type = NetworkEventTypesData;

namespace {

// The clients hold on to the server, so it is declared before them: it is then built first and
// destroyed last. The request is shared within a test and may carry several payloads at once,
// since the server reads the one that belongs to the type asked for.
struct StandInAccounts : Test {
    Support::StandIn server;
    BareClient sara{server};
    BareClient omid{server};
    Thrift::NetworkEvent request;
};

TEST_F(StandInAccounts, AVerifiedNumberRestoresItsAccountOnAnotherDevice) {
    request.__isset.playerSetMobileNumberData = request.__isset.playerVerifyMobileNumberData = true;
    // Omid asks with the number of sara's account, as if it were her second device.
    request.playerSetMobileNumberData.__set_mobile_number(sara.account().mobileNumber);
    omid.ask(Type::Player_Set_Mobile_Number, request);
    // No code has been filled in yet, so the verification must fail.
    EXPECT_EQ(omid.ask(Type::Player_Verify_Mobile_Number, request).type, Type::Error);

    // The code is kept with the account that asked, omid's, and not with the one that owns the
    // number.
    request.playerVerifyMobileNumberData.__set_verification_code(omid.account().pendingCode);
    const auto verified = omid.ask(Type::Player_Verify_Mobile_Number, request).playerVerifyMobileNumberData;
    EXPECT_EQ(omid.logIn(verified.player_restore_code).player.id, sara.account().id);
    EXPECT_THAT(sara.take(Type::Player_Load), IsEmpty()) << "a reply on the shared channel is for the asker alone";
}

TEST_F(StandInAccounts, RewardsArePaidOnceAndTasksStartAnewEachDay) {
    request.__isset.achievementClaimData = request.__isset.claimInvitationRewardRequestData = true;
    request.achievementClaimData.__set_achievement_id(1);
    request.claimInvitationRewardRequestData.__set_invite_code(omid.account().inviteCode);
    // Both claims are refused at first: the task is not done, and a player cannot redeem his own
    // invitation.
    EXPECT_EQ(sara.ask(Type::Achievement_Claim, request).type, Type::Error);
    EXPECT_EQ(omid.ask(Type::Player_Claim_Invitation_Reward, request).type, Type::Error);

    // Reaching a value of 2 completes the task, which the login then reports as one unclaimed
    // achievement.
    sara.account().tasks[0].value = 2;
    EXPECT_EQ(sara.logIn().unclaimed_achievements, 1);
    // The first claim is answered with its own type, the repeated one with an error.
    for (const std::string_view claim : {Type::Achievement_Claim, Type::Player_Claim_Invitation_Reward}) {
        EXPECT_EQ(sara.ask(claim, request).type, claim);
        EXPECT_EQ(sara.ask(claim, request).type, Type::Error);
    }
    // The repeated claims added nothing. Omid's gold counts as well because an accepted invitation
    // also pays the player whose code was used.
    EXPECT_EQ(sara.account().gold, 650);
    EXPECT_EQ(omid.account().gold, 600);

    server.frame(24h);
    EXPECT_EQ(sara.account().tasks[0].value, 0);
    EXPECT_FALSE(sara.account().tasks[0].isClaimed);
}

TEST_F(StandInAccounts, ListsFollowTheAccounts) {
    // An empty friend list leaves the field out instead of sending an empty one.
    EXPECT_FALSE(sara.ask(Type::Friendship_Get_List).friendshipGetListData.__isset.players);
    request.__isset.friendshipAddData = true;
    request.friendshipAddData.__set_player_id(omid.account().id);
    sara.ask(Type::Friendship_Add, request);
    // One request makes the friendship visible from the other side. The status is 2 while sara is
    // connected and drops to 1 once her line is cut.
    EXPECT_EQ(omid.ask(Type::Friendship_Get_List).friendshipGetListData.players.at(0).status, 2);
    server.cut(sara.device);
    EXPECT_EQ(omid.ask(Type::Friendship_Get_List).friendshipGetListData.players.at(0).status, 1);
    EXPECT_THAT(omid.ask(Type::Friendship_Suggestion).friendshipSuggestionData.players, SizeIs(8));

    // The weekly score moves omid to the top of the lottery, while his rank in the overall list
    // stays at 10.
    omid.account().weekScore = 1250;
    EXPECT_EQ(omid.ask(Type::Lottery_Ranking).rankingData.top_players.at(0).id, omid.account().id);
    EXPECT_EQ(omid.ask(Type::Ranking_Local).rankingData.player.rank, 10);
    // 2.5 can be represented exactly in binary, so comparing without a tolerance works here.
    EXPECT_EQ(omid.ask(Type::Lottery_Status).lotteryStatusData.lotteries.at(0).current_chance, 2.5);
}

TEST_F(StandInAccounts, BadBytesAndEmptyRequestsHarmNobody) {
    // The bytes 0xFF and 0xFE can never occur in valid UTF-8. Sara keeps using the same connection
    // afterwards, so the server has to get past them.
    sara.sendBytes("__ZOV__{\"11\":__ZOV__\xFF\xFE__ZOV__");
    // These types need a payload or a state that is absent here. The server must answer with an
    // error rather than crash or stay silent.
    for (const std::string_view type :
         {Type::Bootstrap, Type::Player_Load, Type::Game_Join, Type::Game_New_Word, Type::Game_Get_Hint,
          Type::Game_Leave, Type::Achievement_Claim, Type::Friendship_Add, Type::Player_Set_Mobile_Number})
        EXPECT_EQ(sara.ask(type).type, Type::Error) << type;

    // Larger than the longest message allowed, with no end in sight. The server closes this
    // connection and goes on serving omid.
    sara.sendBytes(std::string(Protocol::Framer::maximumMessageSize + 100, 'x'));
    EXPECT_EQ(omid.ask(Type::Ranking_Local).type, Type::Ranking_Local);
    EXPECT_TRUE(sara.device.network.connections.back()->isClosedByServer);
}

TEST_F(StandInAccounts, EachFaultTakesOneReplyInTurn) {
    // The three faults queue up for the same type, and each reply uses up one, in the order in
    // which they were armed.
    server.refuseNext(Type::Ranking_Local, "نه");
    server.dropNext(Type::Ranking_Local);
    server.delayNext(Type::Ranking_Local, 2s);
    EXPECT_EQ(sara.ask(Type::Ranking_Local).errorData.message, "نه");
    EXPECT_EQ(sara.ask(Type::Ranking_Local).type, "");
    // Looks like the dropped reply before it, but this one is merely late and turns up after the
    // two seconds.
    EXPECT_EQ(sara.ask(Type::Ranking_Local).type, "");
    server.advance(2s);
    EXPECT_THAT(sara.take(Type::Ranking_Local), SizeIs(1));

    server.doubleNext(Type::Ranking_Local);
    // At 40 bytes a frame the reply needs many frames, so ask() comes back empty and both copies
    // are complete only later.
    server.line(sara.device) = {.latency = 100ms, .bytesPerFrame = 40};
    EXPECT_EQ(sara.ask(Type::Ranking_Local).type, "");
    server.advance(3s);
    EXPECT_THAT(sara.take(Type::Ranking_Local), SizeIs(2));
    // Requests are counted, not replies: three that met a fault and one that was answered twice.
    EXPECT_EQ(server.count(Type::Ranking_Local), 4);
}

TEST_F(StandInAccounts, TheFileIsPrivateKeepsEverythingAndIsNeverSharedOrOverwrittenWhenDamaged) {
    namespace fs = std::filesystem;
    const std::string folder = sara.device.files.temporaryPath("server");
    server.befriend(sara.account(), omid.account());
    sara.account().timesFound["سیر"] = 2;
    // The temporary is gone at the end of the statement and gives the folder free again, so the
    // next line can open it.
    Server::AccountFile(folder).save(server.world().accounts);
    // Compares the whole set of permissions, so access for the group or for others would fail the
    // test.
    EXPECT_EQ(fs::status(folder + "/accounts.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const Server::AccountFile file(folder);
    const Server::Account loaded = file.load().byId.at(sara.account().id);
    EXPECT_EQ(loaded.restoreCode, sara.account().restoreCode);
    EXPECT_EQ(loaded.friends, sara.account().friends);
    EXPECT_EQ(loaded.timesFound, sara.account().timesFound);
    // While one AccountFile has the folder, opening a second on it must throw.
    EXPECT_THROW(Server::AccountFile{folder}, std::runtime_error);

    // Cuts the JSON off in the middle. Loading must report that and not return an empty set of
    // accounts.
    std::ofstream(folder + "/accounts.json") << "{\"byId\":";
    EXPECT_THROW(static_cast<void>(file.load()), std::runtime_error);
}

TEST_F(StandInAccounts, WhatChangesAnAccountIsSavedAndNothingElse) {
    const std::string folder = sara.device.files.temporaryPath("server");
    Server::AccountFile file(folder);
    request.__isset.playerGetProfileRequestData = request.__isset.achievementClaimData = true;
    request.__isset.friendshipAddData = request.__isset.playerSetTutorialStateData = true;
    request.__isset.playerSetInfoData = request.playerSetInfoData.__isset.player = true;
    request.playerGetProfileRequestData.__set_player_id(omid.account().id);
    request.achievementClaimData.__set_achievement_id(1);
    request.friendshipAddData.__set_player_id(omid.account().id);
    request.playerSetTutorialStateData.__set_index(3);
    request.playerSetInfoData.player.__set_name("سارا");
    const auto asking = [&](std::string_view type) -> std::function<void()> {
        // The type is copied because the parameter is gone by the time the action runs. Sara and
        // the request outlive the table and are captured by reference.
        return [&, type] { sara.ask(type, request); };
    };
    // The order matters: the round finished near the end is the one joined further up, and the
    // last case has to write the file because it is loaded after the loop.
    const struct {
        std::function<void()> action;
        bool changes;
    } cases[] = {
        {asking(Type::Ranking_Local), false},
        {asking(Type::Lottery_Ranking), false},
        {asking(Type::Lottery_Status), false},
        {asking(Type::Friendship_Get_List), false},
        {asking(Type::Friendship_Suggestion), false},
        {asking(Type::Achievement_Get_All), false},
        {asking(Type::Player_Get_Profile), false},
        {asking(Type::Achievement_Claim), false}, // refused: not done yet
        {[&] { sara.logIn(); }, false},
        {[&] { sara.join(); }, false},
        {asking(Type::Friendship_Add), true},
        {asking(Type::Player_Set_Info), true},
        {asking(Type::Player_Set_Tutorial_State), true},
        {[&] { server.finishRound(sara.device); }, true},
        {[&] { server.frame(24h); }, true}, // the day's tasks start anew
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Brings the saved state up to date, so that changes from an earlier case do not count for
        // this one. With the file then removed, it exists again only if the second save found
        // something to write.
        file.save(server.world().accounts);
        std::filesystem::remove(folder + "/accounts.json");
        cases[index].action();
        file.save(server.world().accounts);
        EXPECT_EQ(std::filesystem::exists(folder + "/accounts.json"), cases[index].changes) << "case " << index;
    }

    // The values come from three separate cases: the name, the tutorial index and the finished
    // round.
    const Server::Account saved = file.load().byId.at(sara.account().id);
    EXPECT_EQ(saved.name, "سارا");
    EXPECT_EQ(saved.tutorialIndex, 3);
    EXPECT_EQ(saved.totalGames, 1);
}

} // namespace
