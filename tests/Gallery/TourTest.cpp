#include "Gallery/Tour.h"

#include "App/SceneTable.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Scenes/SceneManager.h"
#include "Views/Round/BoardView.h"
#include "server/Messages.h"

namespace Tests {
namespace {

namespace Type = NetworkEventTypesData;
using Notice = Constants::In_Game_Notification_Type;

/// Logs in as somebody who has played for a few weeks.
void logInAsRegular(Client& client) {
    Server::Account& account = client.account();
    account.gold = 1250;
    account.xp = 310;
    account.totalGames = 37;
    account.totalScore = 4820;
    account.weekScore = 1150;
    account.tasks = {{{.value = 2}, {.value = 15, .isClaimed = true}, {.value = 180}}};
    account.timesFound = {{"کتابخانه", 1}, {"باران", 14}, {"دوست", 9}};
    client.logIn();
    client.wait(2s);
}

void typeInto(Client& client, std::string_view field, const std::string& text) {
    client.tap(field);
    client.type(text);
}

/// The names of the tours, without the shapes of screen.
std::set<std::string, std::less<>> tourNames() {
    // The three shapes of a tour fall into one entry, such as "Profile" for "Profile/608x1080".
    // The transparent std::less lets contains look up a string_view without building a string.
    std::set<std::string, std::less<>> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int index = 0; index < unit.total_test_suite_count(); ++index) {
        const testing::TestSuite& suite = *unit.GetTestSuite(index);
        // GoogleTest joins the prefix of INSTANTIATE_TEST_SUITE_P and the fixture's name into
        // "Gallery/Tour"; other suites fail the condition at once. Renaming either one leaves the
        // set empty.
        for (int test = 0; std::string_view(suite.name()) == "Gallery/Tour" && test < suite.total_test_count(); ++test)
            names.insert(Tour::tourName(*suite.GetTestInfo(test)));
    }
    return names;
}

TEST(Gallery, EveryScreenHasATour) {
    const auto tours = tourNames();
    for (const std::string_view screen : App::Screens::names) {
        const auto tour = tourOf.find(screen);
        ASSERT_NE(tour, tourOf.end()) << screen << " is in the scene table but in no tour.";
        EXPECT_TRUE(tours.contains(tour->second)) << "There is no tour " << tour->second;
    }
}

TEST_P(Tour, Login) {
    server.settings().askNumber = true;
    client.settings._storeId = Constants::Stores::Myket;
    client.account().finishTutorial();
    // The login's reply takes 3s and the first stop comes after 2s, while the loading scene still
    // waits.
    server.delayNext(Type::Player_Load, 3s);
    client.start();
    client.wait(2s);
    stopAt("login-loading");
    client.waitFor<Scenes::MobileNumberVerificationOverlay>();
    client.wait(1s);
    typeInto(client, "textField", "09121234567");
    client.pressReturn();
    stopAt("login-number");
    client.click("confirmButton");
    stopAt("login-code");
    typeInto(client, "textField", std::string(client.account().pendingCode));
    client.click("confirmButton");
    client.waitFor<Scenes::MainMenuScene>();
    // Goes to the menu as a new player, to reach the overlay that asks for a name; tourOf expects
    // it from this tour.
    client.runtime().scenes().gotoScene(Scenes::MainMenuScene{.params = {{.isNewPlayer = true}}});
    client.wait(1s);
    stopAt("login-name");
}

TEST_P(Tour, MainMenu) {
    logInAsRegular(client);
    stopAt("menu");
    client.wait(3700ms);
    stopAt("menu-second-lottery");

    auto notice = Server::notification(Notice::Task, "");
    // Writing into the nested record does not mark it as present, so its flag is set by hand; the
    // __set_ calls below mark only the fields inside it.
    notice.notificationData.__isset.achievement = true;
    notice.notificationData.achievement.__set_description("پانزده کلمه پیدا کن");
    notice.notificationData.achievement.__set_value_limit(15);
    notice.notificationData.achievement.__set_value_status(15);
    server.push(client, notice);
    client.wait(2s);
    stopAt("menu-banner");
    client.wait(2s);

    // The delay of 1s keeps the indicator up for the stop right after the click; the wait of 3s
    // then outlasts it.
    server.delayNext(Type::Achievement_Get_All, 1s);
    client.click("taskButton");
    stopAt("menu-activity-indicator");
    client.wait(3s);
    stopAt("menu-tasks");
    client.click("confirmButton");
    // Changes just the next reply, and so has to be set before the click that asks for it.
    server.editNext(Type::Achievement_Get_All, [](auto& reply) { reply.achievementGetAllData.achievements.resize(1); });
    client.click("taskButton");
    client.wait(2s);
    stopAt("menu-tasks-few");
    client.click("confirmButton");

    server.notify(client, Notice::SoftNotice,
                  "نسخه\u200Cی تازه\u200Cی تیلوکا با کلمه\u200Cهای بیشتر و جایزه\u200Cهای هفتگی آماده است. "
                  "همین حالا آن را بگیر و با دوستانت بازی کن!");
    client.wait(1s);
    stopAt("menu-notice");
    client.click("secondButton");

    // Returns from a game again and again until the alert appears, so the tour need not know at
    // which return that is.
    while (!client.isOn<Scenes::AlertOverlay>()) {
        client.runtime().scenes().gotoScene(Scenes::MainMenuScene{{{.returningFromGameResult = true}}});
        client.wait(600ms);
    }
    stopAt("menu-rate");
    client.click("secondButton");

    client.click("settingsButton");
    stopAt("menu-restore");
}

TEST_P(Tour, RankingsAndLotteries) {
    for (int score = 300; const char* name : {"گلنار", "کیوان", "شیرین", "امیرحسین", "Parisa", "بهرام"}) {
        Server::Account& other = server.addPlayer(name);
        // The totals run 1430, 2560 and so on to 7080, and the week's scores are a quarter, 357 to
        // 1770. The regular's own 4820 equals the fourth total, and 1150 falls between 922 and
        // 1205.
        other.totalScore = score += 1130;
        other.weekScore = score / 4;
    }
    logInAsRegular(client);
    client.click("rankButton");
    client.wait(1s);
    stopAt("ranking-overall");
    client.click("lottoryRanking");
    client.wait(1s);
    stopAt("ranking-lottery");
    client.click("backButton");
    client.click("lotteryCard");
    client.wait(1s);
    stopAt("lottery");
    client.wait(5s);
    stopAt("lottery-place");

    client.click("backButton");
    server.editNext(Type::Lottery_Status, [](Thrift::NetworkEvent& reply) {
        // Numbers the prizes 3, 4 and so on, so that no two lotteries share one.
        for (int prize = 3; Thrift::LotteryModel & lottery : reply.lotteryStatusData.lotteries) {
            lottery.prize.id = prize++;
            lottery.current_chance = 0.4;
        }
    });
    client.click("lotteryCard");
    client.wait(1s);
    stopAt("lottery-conditions");
}

TEST_P(Tour, Profile) {
    logInAsRegular(client);
    client.click("profile");
    client.wait(1s);
    stopAt("profile");
    client.click("moodRow");
    stopAt("profile-mood");
}

TEST_P(Tour, Friends) {
    logInAsRegular(client);
    client.click("friendButton");
    stopAt("friends-none");
    for (const int index : {0, 2, 3, 5})
        server.befriend(client.account(), server.opponent(index));
    server.befriend(client.account(), server.addPlayer("امیرحسین"));
    client.click("tab1");
    stopAt("friends-list");
    client.click("friendAction" + std::to_string(server.opponent(0).id));
    stopAt("friends-remove");
    client.click("secondButton");
    client.click("inviteButton");
    stopAt("friends-invite");
    client.click("closeButton");
    client.click("tab2");
    typeInto(client, "searchField", "ر");
    client.pressReturn();
    client.wait(1s);
    stopAt("friends-search");
    client.click("tab3");
    stopAt("friends-suggestions");
    client.click("tab1");
    client.click("gameWithFriendsButton");
    client.wait(3s);
    stopAt("friends-waiting");
}

TEST_P(Tour, Round) {
    server.settings().seats = 5;
    logInAsRegular(client);
    client.click("gameRequestButton");
    client.wait(3s);
    stopAt("round-waiting");
    client.waitUntil([this] { return server.round(client).isFull(); }, "a full round");
    client.wait(1500ms);
    stopAt("round-count-down");
    client.waitFor<Scenes::GameScene>();
    client.wait(1s);
    stopAt("round-start");

    for (int word = 0; word < 3; ++word)
        playWord(client, server.findWord(client, {.near = 65}).cells);
    // The opponents play for 40s of simulated time and then stop, so the board holds still for the
    // stops that follow.
    server.round(client).settings.opponentsPlay = true;
    server.advance(40s, 100ms);
    server.round(client).settings.opponentsPlay = false;
    const Server::Path cells = server.findWord(client, {.near = 65}).cells;
    // Two cells are tapped and the view is scrolled to the last one, so the picture shows a word
    // half chosen; the rest follows after the stop.
    tapCells(client, {cells.begin(), cells.begin() + 2});
    client.get<Views::BoardView>("board").findSuitablePosAndScrollToIt(cells.back(), 1);
    client.wait(600ms);
    stopAt("round");
    tapCells(client, {cells.begin() + 2, cells.end()});
    client.wait(550ms);
    stopAt("round-word-ready");
    client.click("checkButton");
    stopAt("round-word");

    client.click("boostScore");
    server.offerSpecialHint(client);
    client.wait(2s);
    stopAt("round-hint-bubble");
    client.click("specialHint");
    client.wait(3s);
    playWord(client, server.findWord(client, {.needsJump = true, .near = 135}).cells);
    stopAt("round-jump");
    client.click("firstButton");

    server.finishRound(client);
    client.wait(5s);
    stopAt("result-fireworks");
    client.wait(6s);
    stopAt("result-players");
    client.drag({280, 100}, {40, 100});
    client.wait(1s);
    stopAt("result-words");
    server.editNext(Type::Dictionary_Get_Meaning, [](Thrift::NetworkEvent& reply) {
        std::string& meaning = reply.dictionaryGetMeaningData.meaning;
        // size counts UTF-8 bytes, two for a Persian letter, so this comes to far fewer than 1200
        // letters. Whole sentences are appended, so no letter is cut in half.
        for (meaning.clear(); meaning.size() < 1200;)
            meaning += "آنچه از چند حرف ساخته شود و معنایی برساند؛ واژه، لغت، سخن. ";
    });
    client.click("playerWords");
    stopAt("result-longest-meaning");
}

TEST_P(Tour, Tutorial) {
    // The words that the player has to find alone, by step.
    const std::multimap<int, std::vector<int>> words{{13, {9, 15, 14, 13}}, {13, {13, 8, 2}}, {16, {4, 9, 8, 13}}};
    client.start();
    client.waitFor<Scenes::MainMenuScene>();
    // Counting from 10 gives each picture two digits, so their names sort in order; after 40 stops
    // the tour fails instead of looping on.
    for (int stop = 10; !client.isOn<Scenes::SetNameOverlay>(); ++stop) {
        ASSERT_LT(stop, 50) << "The tutorial does not end.";
        client.wait(2500ms);
        stopAt("tutorial-" + std::to_string(stop));
        if (client.find("mentor"))
            client.tap("mentor");
        else if (const auto* pointer = client.find("pointer"))
            client.tapAt(pointer->localToContent());
        // The range is taken once per round, so words found do not change it while it is walked.
        // Step 13 gives two words in the order written above; a step without words gives an empty
        // range.
        for (auto [word, end] = words.equal_range(client.account().tutorialIndex); word != end; ++word)
            playWord(client, word->second);
        client.wait(1300ms);
    }
}

// 3:4, 9:16 and 9:20.
INSTANTIATE_TEST_SUITE_P(Gallery, Tour,
                         testing::Values(Engine::PixelSize{810, 1080}, Engine::PixelSize{608, 1080},
                                         Engine::PixelSize{486, 1080}),
                         [](const auto& shape) { return Tour::shapeName(shape.param); });

} // namespace
} // namespace Tests
