/*
 * Turns bytes from connections into served requests and collects what goes back. receive cuts the
 * bytes into messages, and serve looks up each one's type in the routes and runs the handler on a
 * Call, which carries the world, the session and a prepared reply. Output gathers in the session
 * until takeOutput fetches it. Time moves only through advanceTo, which also drives the rounds, so
 * the owner has to call it regularly.
 */
#include "server/GameServer.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "server/Friends.h"
#include "server/Login.h"
#include "server/Matchmaking.h"
#include "server/Messages.h"
#include "server/Play.h"
#include "server/Profile.h"
#include "server/Referee.h"
#include "server/Standings.h"
#include "server/Tasks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Server {

namespace {

namespace Type = NetworkEventTypesData;

// How one type of request is served. With isAnswered false, success sends no reply, but a refusal
// still sends an error.
struct Route {
    std::string_view type;
    void (*serve)(Call&);
    bool isAnswered = true;
};

// A type must match exactly. A new kind of request needs an entry here, or it is refused as
// unknown.
constexpr auto routes = std::to_array<Route>({
    {Type::Subscribe, [](Call& call) { call.session.channels.insert(call.request.channel); }, false},
    {Type::Unsubscribe, [](Call& call) { call.session.channels.erase(call.request.channel); }, false},
    {Type::Player_Load, Login::loadPlayer},
    {Type::Player_Set_Mobile_Number, Login::setMobileNumber},
    {Type::Player_Verify_Mobile_Number, Login::verifyMobileNumber},
    {Type::Player_Set_Info, Profile::setInfo},
    {Type::Player_Set_Tutorial_State, Profile::setTutorialState, false},
    {Type::Player_Get_Profile, Profile::get},
    {Type::Friendship_Get_List, Friends::list},
    {Type::Friendship_Search, Friends::search},
    {Type::Friendship_Suggestion, Friends::suggest},
    {Type::Friendship_Add, Friends::add},
    {Type::Frindship_Remove, Friends::remove},
    {Type::Player_Claim_Invitation_Reward, Friends::claimInvitationReward},
    {Type::Ranking_Local, Standings::overallRanking},
    {Type::Lottery_Ranking, Standings::lotteryRanking},
    {Type::Lottery_Status, Standings::lotteryStatus},
    {Type::Achievement_Get_All, Tasks::list},
    {Type::Achievement_Claim, Tasks::claim},
    {Type::Game_Join, Matchmaking::join},
    {Type::Game_Start, Matchmaking::start},
    {Type::Game_Leave, Matchmaking::leave},
    {Type::Game_Get_Info, Matchmaking::getInfo},
    {Type::Game_New_Word, Play::newWord, false},
    {Type::Game_Jump, Play::jump},
    {Type::Game_Get_Hint, Play::freeHint},
    {Type::Game_Boost_Get_Hint, Play::boostHint},
    {Type::Game_Boost_Score, Play::boostScore},
    {Type::Game_Special_Hint, Play::acceptSpecialHint},
    {Type::Dictionary_Get_Meaning, Play::meaning},
});

/// They are players like any other, with a little past, so that no list is empty on a first run.
void addScriptedOpponents(World& world) {
    for (const char* name : {"آرش", "نیلوفر", "کاوه", "شیرین", "بهرام", "مهتاب", "سهراب", "یاسمن"}) {
        const int score = world.draw(100, 1500);
        // The past hangs together: a score of 900 gives 90 xp and 300 points this week.
        world.accounts.add(
            {.name = name, .isScripted = true, .xp = score / 10, .totalScore = score, .weekScore = score / 3},
            world.random());
    }
}

} // namespace

GameServer::GameServer(const Settings& settings, const Libs::Trie& dictionary, Time now, Accounts accounts)
    : world_{.settings = settings,
             .dictionary = dictionary,
             .random = std::mt19937_64(settings.seed),
             .accounts = std::move(accounts)} {
    // The calendar must turn before the opponents are added. A fresh Accounts has day 0, and the
    // turn from there to the present week would wipe their week scores.
    advanceTo(now);
    if (world_.accounts.byId.empty())
        addScriptedOpponents(world_);
}

// An unreadable message is printed and skipped, and those after it are still served. Overflow is
// reported only once the messages at hand are done.
bool GameServer::receive(ConnectionId connection, std::string_view bytes) {
    Session& session = world_.relay.session(connection);
    for (const std::string& text : session.framer.feed(bytes)) {
        try {
            serve(session, Protocol::readEnvelope(text));
        } catch (const Protocol::UnreadableEnvelope& error) {
            world_.print(error.what());
        }
    }
    return !session.framer.hasOverflowed();
}

// Leaves the session's output empty, so that nothing is handed out twice.
std::string GameServer::takeOutput(ConnectionId connection) {
    return std::exchange(world_.relay.session(connection).output, {});
}

void GameServer::advanceTo(Time now) {
    // The time is set first, because the rounds are then advanced against the world's clock.
    world_.now = now;
    world_.accounts.turnCalendarTo(now);
    world_.relay.advanceTo(now);
    for (auto& [id, round] : world_.rounds)
        Referee::advance(world_, round);
}

void GameServer::serve(Session& session, const Thrift::NetworkEvent& request) {
    Call call{world_, session, request, message(request.type, request.channel)};
    try {
        // Inside the try, so that a Refusal from the hook reaches the player like one from a
        // handler. It runs before the lookup and therefore sees unknown types too.
        if (onRequest)
            onRequest(request);
        const auto* route = std::ranges::find(routes, request.type, &Route::type);
        refuseUnless(route != routes.end(), "سرور این درخواست را نمی\u200Cشناسد.");
        route->serve(call);
        if (route->isAnswered)
            world_.relay.send(session, {call.reply});
    } catch (const Refusal& refusal) {
        // Whatever the handler had put into the reply is dropped, and the error goes out in its
        // place on the request's channel.
        world_.relay.send(session, {errorMessage(refusal.what(), request.channel)});
    }
    // After a subscription or a login, the player may be listening to a round again.
    world_.relay.releaseHeld(session);
}

} // namespace Server
