/*
 * Takes the friends scene through its three tabs (friends, search, suggestions) and its invitation
 * overlay, with one or two clients on a test server. The tests prepare accounts or edit the next
 * reply, click as a player would, and compare the rows on screen with the friends the server has
 * stored. Rows are found by an id made from the player's id, so a test can follow one player while
 * the list moves, scrolls or is loaded again. Some tests cut a request short, by leaving the scene
 * or by a notice, to see that nothing is left behind.
 */
#include "Support/World.h"

#include "App/Application.h"
#include "Engine/Display/Stage.h"
#include "Engine/Widgets/TextField.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using namespace testing;
using namespace Scenes;

constexpr std::string_view noFriends = "هنوز دوستی نداری";
constexpr std::string_view noResult = "جستجو نتیجه‌ای در بر نداشت";

std::string actionOf(const Server::Account& player) {
    return "friendAction" + std::to_string(player.id);
}

/// Adds or removes, whichever the player's row offers.
void toggle(Client& client, const Server::Account& player) {
    // The row's button just asks; firstButton is the yes to its question, and secondButton the no.
    client.click(actionOf(player));
    client.click("firstButton");
}

void search(Client& client, const std::string& query) {
    client.tap("searchField");
    client.type(query);
    client.pressReturn();
    // Time for the reply to arrive and the rows to change. The search tab has to be open before
    // this is called.
    client.wait(600ms);
}

/// Rows that exist, shown or not.
std::size_t madeRows(const Client& client) {
    std::size_t count = 0;
    client.runtime().stage().root().forEachDescendant(
        [&count](const Engine::DisplayObject& object) { count += object.id.starts_with("friendAction") ? 1 : 0; });
    return count;
}

/// Upwards, fast enough to fly on.
void fling(Client& client, std::string_view list) {
    const Engine::Box box = client.get(list).contentBounds();
    // Starts and ends ten units inside the list, so that the whole drag belongs to it.
    client.drag({box.center().x, box.bottom - 10}, {box.center().x, box.top + 10});
    client.wait(2s);
}

struct Friends : World {
    void open() {
        client.logIn();
        client.click("friendButton");
    }
    // The tests keep addresses of accounts while they add more players, so the server must not
    // move an account once it is made.
    Server::Account& addFriend(const std::string& name) {
        Server::Account& other = server.addPlayer(name);
        server.befriend(client.account(), other);
        return other;
    }
    // The height on the screen rather than within the list, which lets places be compared before
    // and after rows move. The row must exist.
    double rowY(const Server::Account& player) { return client.get(actionOf(player)).localToContent().y; }
};

TEST_F(Friends, TwoClientsBecomeFriendsAndPlayTogetherThroughTheInvitation) {
    Client other{server};
    other.logIn("گلنار");
    open();
    // Without friends this button asks a question instead, and its yes leads to a search for
    // suggested players.
    client.click("gameWithFriendsButton");
    client.clickText("آره");
    EXPECT_TRUE(server.requests("friendship_search").back().friendshipSearchData.suggest);

    search(client, "گلنار");
    // A typed search leaves the flag unset, not false.
    EXPECT_FALSE(server.requests("friendship_search").back().friendshipSearchData.__isset.suggest);
    toggle(client, other.account());
    client.click("tab1");
    EXPECT_TRUE(client.shows("گلنار"));
    EXPECT_TRUE(client.showsImage("onStatus.png"));

    client.click("gameWithFriendsButton");
    // The invited client accepts.
    other.click("firstButton");
    client.waitForText("گلنار");
    client.click("startButton");
    client.waitFor<GameScene>();
    other.waitFor<GameScene>();
    // Compares addresses: both must sit in one round, not in two that look alike.
    EXPECT_EQ(&server.round(client), &server.round(other));
}

TEST_F(Friends, RowsMoveUpWhenOneIsRemovedAndKeepWorking) {
    const Server::Account* first = &addFriend("اول");
    const Server::Account* second = &addFriend("دوم");
    const Server::Account* third = &addFriend("سوم");
    open();
    // Noted before the removal, as the place the third row has to move up to.
    const double secondPlace = rowY(*second);

    // The doubled removal must not cost a second row, hence the checks that the third one is there
    // and still works.
    server.doubleNext("friendship_remove");
    client.click(actionOf(*second));
    client.tap("firstButton");
    client.wait(200ms);
    // 200 ms after the yes the removal is still going on; at 600 ms the row has gone and the next
    // has its place.
    EXPECT_TRUE(client.isWaiting());
    client.wait(400ms);
    EXPECT_FALSE(client.shows("دوم"));
    EXPECT_EQ(rowY(*third), secondPlace);

    toggle(client, *third);
    EXPECT_THAT(client.account().friends, ElementsAre(first->id));
    EXPECT_FALSE(client.shows(noFriends));
    toggle(client, *first);
    EXPECT_TRUE(client.shows(noFriends));
    EXPECT_FALSE(client.isWaiting());
}

TEST_F(Friends, ASuggestedPlayersRowStaysAndTurnsOnlyWhenTheServerAgrees) {
    const Server::Account& player = server.opponent(0);
    open();
    client.click("tab3");
    // A refused request must leave the row as it was, still offering to add.
    server.refuseNext("friendship_add", "نشد");
    toggle(client, player);
    EXPECT_TRUE(client.shows("نشد"));
    client.click("firstButton");
    EXPECT_FALSE(client.showsImage("remove.png"));

    toggle(client, player);
    EXPECT_TRUE(client.showsImage("remove.png"));
    toggle(client, player);
    EXPECT_FALSE(client.showsImage("remove.png"));
    EXPECT_THAT(client.account().friends, IsEmpty());

    // Once the player is a friend, a fresh list of suggestions no longer has them.
    toggle(client, player);
    client.click("refreshButton");
    EXPECT_FALSE(client.find(actionOf(player)));
}

TEST_F(Friends, AFailureKeepsTheRowsAndAReplyWithoutPlayersClearsThem) {
    addFriend("اول");
    server.editNext("friendship_get_list",
                    [](Thrift::NetworkEvent& reply) { reply.friendshipGetListData.players[0].status = 7; });
    open();
    EXPECT_TRUE(client.showsImage("offStatus.png"));

    server.refuseNext("friendship_get_list", "نشد");
    // Clicking the open tab asks for the list again. When that is refused the old rows stay, but
    // the empty list further down does replace them.
    client.click("tab1");
    client.clickText("باشه");
    EXPECT_TRUE(client.shows("اول"));

    client.account().friends.clear();
    client.click("tab1");
    EXPECT_FALSE(client.shows("اول"));
    EXPECT_TRUE(client.shows(noFriends));
}

TEST_F(Friends, AHundredThousandFriendsMakeOnlyTheRowsNearTheScreen) {
    // The players exist just in this reply, which spares the server a hundred thousand accounts.
    // Their ids count from 1, so the first row is friendAction1.
    server.editNext("friendship_get_list", [](Thrift::NetworkEvent& reply) {
        std::vector<Thrift::PlayerModel> players(100'000);
        std::int64_t number = 0;
        for (auto& player : players) {
            player.__set_id(++number);
            player.__set_name("p" + std::to_string(number));
            player.__set_status(2);
            player.__set_is_friend(true);
        }
        reply.friendshipGetListData.__set_players(std::move(players));
    });
    open();
    // Compares whole texts, so "p10" is not taken for "p1".
    const auto showsFirst = [this] { return std::ranges::count(client.visibleTexts(), "p1") == 1; };
    EXPECT_TRUE(showsFirst());
    // A screen of rows on either side of those in the list's window, and one more at each end.
    const double rows = client.get("current_friend").height() / (1.2 * client.get("friendAction1").height());
    // If 6.5 rows fit the window, 3 * 6.5 = 19.5 is cut to 19, and the two at the ends make 21.
    const auto near = static_cast<std::size_t>(3 * rows) + 2;
    EXPECT_LE(madeRows(client), near);

    for (int flings = 0; flings < 5; ++flings)
        fling(client, "current_friend");
    EXPECT_FALSE(showsFirst());
    // The same bound after scrolling: rows left behind must be given up, not gathered.
    EXPECT_LE(madeRows(client), near);
}

TEST_F(Friends, ARowScrolledAwayAndBackStillOffersWhatItsLastAnswerLeft) {
    std::vector<const Server::Account*> players;
    // Enough players that the first row is far outside the window when the last is shown.
    for (int number = 1; number <= 40; ++number)
        players.push_back(&server.addPlayer("p" + std::to_string(number)));
    server.editNext("friendship_suggestion", [&players](Thrift::NetworkEvent& reply) {
        std::vector<Thrift::PlayerModel> list;
        for (const Server::Account* player : players) {
            list.emplace_back();
            list.back().__set_id(player->id);
            list.back().__set_name(player->name);
            list.back().__set_status(1);
            // The reply says that nobody is a friend, so when the first row is made again it must
            // go by the later answer and not by this list.
            list.back().__set_is_friend(false);
        }
        reply.friendshipSuggestionData.__set_players(std::move(list));
    });
    open();
    client.click("tab3");
    toggle(client, *players[0]);
    EXPECT_TRUE(client.showsImage("remove.png"));

    // Stops as soon as the end is in sight; the limit of ten keeps a list that will not scroll
    // from looping forever.
    for (int flings = 0; flings < 10 && !client.shows("p40"); ++flings)
        fling(client, "player_suggestion");
    EXPECT_TRUE(client.shows("p40"));
    const Engine::Box box = client.get("player_suggestion").contentBounds();
    for (int flings = 0; flings < 10 && !client.find(actionOf(*players[0])); ++flings) {
        // The other way round, from top to bottom, until the first player's row exists again.
        client.drag({box.center().x, box.top + 10}, {box.center().x, box.bottom - 10});
        client.wait(2s);
    }
    EXPECT_TRUE(client.showsImage("remove.png"));
    toggle(client, *players[0]);
    // The click was a removal, as the row offered, and the server took it as one.
    EXPECT_THAT(client.account().friends, IsEmpty());
}

TEST_F(Friends, ASearchIsSentOnlyWithOneToSixteenBytesAndItsFieldGivesWayToAlerts) {
    open();
    client.click("tab2");
    client.click(actionOf(server.opponent(0)));
    // The field makes way for the question, and comes back when it is answered.
    EXPECT_FALSE(client.find("searchField"));
    client.click("secondButton");
    client.click(actionOf(server.opponent(0)));
    // The notice replaces the open question, which so ends without an answer. The field must
    // return even then.
    server.notify(client, Constants::In_Game_Notification_Type::PersuasiveMessage, "سلام");
    client.wait(500ms);
    client.clickText("باشه");
    EXPECT_TRUE(client.find("searchField")) << "a notice took the question's place";

    // Nothing, and 17 letters: one byte under the least and one over the most.
    for (const auto& [query, warning] : {std::pair{"", "باید یه اسم"}, {"abcdefghijklmnopq", "اسم طولانی"}}) {
        search(client, query);
        EXPECT_TRUE(client.shows(warning));
        EXPECT_FALSE(client.find("searchField"));
        client.click("firstButton");
        EXPECT_EQ(client.get<Engine::TextField>("searchField").text(), "");
    }
    // The one search on record was made before these queries, so neither of them was sent.
    EXPECT_EQ(server.count("friendship_search"), 1);

    // Eight letters of two bytes make 16 and are sent; the nine below make 18 and are not. A limit
    // in characters would let both through.
    search(client, "ابپتثجچح");
    EXPECT_TRUE(client.shows(noResult));
    search(client, "ابپتثجچحخ");
    EXPECT_FALSE(client.shows(noResult)) << "it was about a text that has been cleared";
}

TEST_F(Friends, LeavingBeforeAReplyOrDuringARemovalLeavesNothingWaiting) {
    const Server::Account& player = addFriend("اول");
    // Goes to the menu without the scene's own back button. The three seconds outlast the reply
    // delayed by two, so it arrives after the scene has gone.
    const auto leave = [&] {
        client.runtime().scenes().gotoScene(MainMenuScene{});
        client.wait(100ms);
        EXPECT_FALSE(client.isWaiting());
        client.wait(3s);
        EXPECT_FALSE(client.shows("اول"));
    };
    server.delayNext("friendship_get_list", 2s);
    open();
    leave();

    client.click("friendButton");
    client.click(actionOf(player));
    client.tap("firstButton");
    // In the middle of a removal, which takes longer than 200 ms.
    client.wait(150ms);
    leave();
}

struct Invitation : Friends {
    void claim(const std::string& code) {
        // Opens the overlay anew, so it has to be closed before a second claim.
        client.click("inviteButton");
        client.tap("codeTextField");
        client.type(code);
        client.click("claimButton");
    }
};

TEST_F(Invitation, ACodeIsClaimedOnceAndTheGoldFollows) {
    open();
    // An empty code gets the alert for a wrong one, and no gold.
    claim("");
    EXPECT_TRUE(client.shows("این کد دعوت درست نیست."));
    client.click("firstButton");

    claim(server.addPlayer("سارا").inviteCode);
    EXPECT_TRUE(client.shows("شما برنده ۱۰۰ سکه رایگان شدید."));
    client.click("firstButton");
    client.click("inviteButton");
    // With a code claimed, the overlay opens without its claim button.
    EXPECT_FALSE(client.find("claimButton"));
    client.click("closeButton");
    client.click("backButton");
    // The 100 coins won, on top of 500.
    EXPECT_TRUE(client.shows("۶۰۰"));
}

TEST_F(Invitation, TheSharedTextCarriesTheCodeAndTheLink) {
    open();
    client.click("inviteButton");
    const std::string& code = client.account().inviteCode;
    EXPECT_TRUE(client.shows(code));
    client.click("shareCodeButton");
    // Without a link the text is shared alone, with no empty line at its end.
    client.app().mainPlayer.socialLink.reset();
    client.click("shareCodeButton");

    const std::string text = "بازی تیلوکا رو نصب کن و با زدن کد " + code + " برنده سکه رایگان شو.";
    const auto sheet = Engine::Dialogs::Share::Form::Sheet;
    EXPECT_THAT(client.dialogs.shares,
                ElementsAre(FieldsAre(sheet, text + "\nhttps://example.com/tiluka", std::nullopt),
                            FieldsAre(sheet, text, std::nullopt)));
}

} // namespace
} // namespace Tests
