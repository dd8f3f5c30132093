#include "App/SceneTable.h"
#include "Engine/Display/Text.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/Playing.h"
#include "Support/Screen.h"
#include "server/World.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#endif

namespace Tests {
namespace {

double bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<double>(mallinfo2().uordblks);
#endif
}

struct Endurance : World {
    /// The scenes and overlays that the laps have shown.
    std::set<std::string> shown;

    /// In a few long frames: it is the number of visits that counts here.
    void pass(Engine::Duration time) {
        server.advance(time, time / 3);
        client.addShownTo(shown);
    }
    template <class Route>
    void go(std::string_view control) {
        client.tap(control);
        pass(900ms);
        client.waitUntil([this] { return client.isOn<Route>(); }, Route::name, 0s);
    }

    /// Every lap gets the same board and the same answers, so whatever differs after it has been left behind.
    void lap() {
        server.world().random.seed(1);
        Server::Account& account = client.account();
        account.gold = 500;
        account.xp = account.totalScore = account.weekScore = 0;
        account.tasks = {};

        playRound();
        visitHub();
        pass(10s);
    }

    void playRound() {
        go<Scenes::WaitingScene>("gameRequestButton");
        while (!client.isOn<Scenes::GameScene>())
            pass(3s);
        tapCells(client, server.findWord(client).cells);
        for (const char* key : {"checkButton", "boostScore", "boostHint"})
            go<Scenes::GameScene>(key);
        server.layOpponentWord(client);
        server.offerSpecialHint(client);
        pass(1s);
        server.finishRound(client);
        pass(30s); // The banners of the tasks come and go.
        go<Scenes::MainMenuScene>("backButton");
        if (client.isOn<Scenes::AlertOverlay>()) // Once, the game asks to be rated.
            go<Scenes::MainMenuScene>("secondButton");
    }

    void visitHub() {
        go<Scenes::DailyTasksOverlay>("taskButton");
        go<Scenes::MainMenuScene>("confirmButton");
        go<Scenes::LotteryScene>("lotteryCard");
        go<Scenes::MainMenuScene>("backButton");
        go<Scenes::RankingScene>("rankButton");
        go<Scenes::RankingScene>("lottoryRanking");
        go<Scenes::MainMenuScene>("backButton");
        go<Scenes::ProfileScene>("profile");
        go<Scenes::SetMoodOverlay>("moodRow");
        go<Scenes::ProfileScene>("confirmButton");
        go<Scenes::MainMenuScene>("backButton");
        go<Scenes::FriendScene>("friendButton");
        go<Scenes::InviteOverlay>("inviteButton");
        for (const char* control : {"closeButton", "tab2", "tab3", "tab1"})
            go<Scenes::FriendScene>(control);
        go<Scenes::MainMenuScene>("backButton");
        go<Scenes::MobileNumberVerificationOverlay>("settingsButton");
        go<Scenes::AlertOverlay>("confirmButton");
        go<Scenes::MobileNumberVerificationOverlay>("firstButton");

        // A new login, as after a lost connection, and the question that only a new player is asked.
        auto& scenes = client.runtime().scenes();
        scenes.gotoScene(Scenes::LoadingScene{});
        pass(3s);
        pass(3s);
        scenes.showOverlay(Scenes::SetNameOverlay{});
        pass(1s);
        client.tap("nameField");
        client.type("نیما");
        go<Scenes::MainMenuScene>("confirmButton");
    }

    /// What a restart frees is what the game had gathered, without the records of the stand-in and of the fakes.
    double bytesGathered() {
        // The cache of shaped texts is bounded but fills slowly, so it is filled up with the same ones each time.
        for (int filler = 0; filler < 1000; ++filler)
            Engine::Text(client.runtime(), {.text = std::to_string(filler) + "%"});
        const double before = bytesInUse();
        client.start();
        const double freed = before - bytesInUse();
        client.waitFor<Scenes::MainMenuScene>();
        pass(1s);
        return freed;
    }
};

TEST_F(Endurance, TwoHundredRoundsWithVisitsToEveryScreenLeaveNothingBehind) {
    server.settings().seats = 2;
    server.befriend(client.account(), server.opponent(0));
    client.logIn();
    for (int round = 1; round <= 5; ++round)
        lap();
    ASSERT_THAT(shown, testing::IsSupersetOf(App::Screens::names));
    const double afterFive = bytesGathered();

    lap();
    lap();
    const Census afterSecond(client.runtime());
    for (int round = 3; round <= 200; ++round) {
        lap();
        ASSERT_EQ(Census(client.runtime()), afterSecond) << "after round " << round;
    }
    EXPECT_EQ(client.account().totalGames, 205);
    EXPECT_LT(bytesGathered(), afterFive + 4000);
}

} // namespace
} // namespace Tests
