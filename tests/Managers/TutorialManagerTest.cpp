/*
 * Plays the tutorial as a new player would and checks that it can be finished, interrupted and
 * resumed without touching a real round. The server's account holds the progress: step reads it,
 * doStep picks the matching action, and playUpTo repeats this until a target step is reached. The
 * other tests disturb that path with wrong taps, long pauses, scene changes and saved states that
 * do not fit together.
 */
#include "App/Application.h" // IWYU pragma: keep
#include "Engine/Scenes/SceneManager.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using Cells = std::vector<int>;

constexpr auto greeting = "به تیلوکا خوش اومدی";
const Cells clothes{9, 15, 14, 13};
const Cells year{13, 8, 2};
const Cells lesson{4, 9, 8, 13};

/// A new player, who does what the mentor and the pointing finger say.
struct Tutorial : World {
    // Runs before each tap on the pointer, once the pointer is known to be there; a test sets it
    // to disturb the lesson at that moment.
    std::function<void()> beforeFollowingPointer = [] {};

    void start() {
        client.start();
        client.waitFor<Scenes::MainMenuScene>();
        client.wait(100ms);
    }

    /// The next step to do, as the server knows it.
    int step() const { return std::max(client.account().tutorialIndex, 1); }
    long count(std::string_view id) const {
        return std::ranges::count(client.visibleObjects(), id, &Engine::DisplayObject::id);
    }

    // The waits cover the mentor's way in and out. With a shorter first wait he might not be there
    // to count.
    void hearMentor() {
        client.wait(2s);
        ASSERT_EQ(count("mentor"), 1);
        client.tapAt({160, 200});
        client.wait(1300ms);
    }

    // Looks the pointer up again for each tap, since it may point elsewhere after the last one.
    void followPointer(int taps = 1) {
        for (int tap = 0; tap < taps; ++tap) {
            client.wait(600ms);
            ASSERT_EQ(count("pointer"), 1);
            beforeFollowingPointer();
            client.tapAt(client.get("pointer").localToContent());
        }
        client.wait(100ms);
    }

    void lay(const Cells& cells) {
        for (const int cell : cells)
            client.click("cell" + std::to_string(cell));
        client.click("checkButton");
    }

    // Steps 4 and 7 take three taps, 13 takes two words and 16 one word. The steps not listed are
    // spoken by the mentor and pass with a tap.
    void doStep() {
        switch (step()) {
        case 2:
        case 5:
        case 8:
        case 11:
        case 15:
            return followPointer();
        case 4:
        case 7:
            return followPointer(3);
        case 13:
            lay(clothes);
            return lay(year);
        case 16:
            return lay(lesson);
        default:
            return hearMentor();
        }
    }

    void playUpTo(
        int target, const std::function<void()>& beforeEachStep = [] {}) {
        while (step() < target) {
            const int current = step();
            beforeEachStep();
            // The hook may disturb the game but must not move the lesson on, or doStep would act
            // on another step than the one recorded.
            ASSERT_EQ(step(), current);
            doStep();
            // Ends the loop when a step did not pass; without it a stuck lesson would repeat
            // forever. It also catches failed assertions inside doStep, which return from the
            // helper alone.
            ASSERT_GT(step(), current) << "Stuck in step " << current;
        }
    }

    // The lesson's round is played without the server, so no request type may begin with game_.
    void expectNoGameRequest() const {
        EXPECT_THAT(server.requestTypes(), testing::Each(testing::Not(testing::StartsWith("game_"))));
    }

    void expectNoTraceOfIt() const {
        for (const auto* id : {"mentor", "pointer", "wordCounter"})
            EXPECT_EQ(count(id), 0) << id;
    }
};

TEST_F(Tutorial, LeadsANewPlayerThroughEveryStepAndIntoARealRound) {
    start();
    playUpTo(14);
    EXPECT_EQ(count("wordFound1") + count("wordFound2"), 2);
    EXPECT_EQ(count("wordFound3"), 0);
    playUpTo(19);

    // Raised before each comparison, so the requests must carry 2, 3 and so on up to 19, with ids
    // 20 to 190. Ending at 19 proves that there were exactly 18 of them.
    int index = 1;
    for (const auto& request : server.requests("player_set_tutorial_state")) {
        EXPECT_EQ(request.playerSetTutorialStateData.index, ++index);
        EXPECT_EQ(request.playerSetTutorialStateData.id, 10 * index);
    }
    EXPECT_EQ(index, 19);
    expectNoGameRequest();
    EXPECT_TRUE(client.isOn<Scenes::SetNameOverlay>());
    expectNoTraceOfIt();

    // The name prompt covers the menu and has to go before the button can be clicked.
    client.runtime().scenes().hideOverlay();
    client.wait(1s);
    client.click("gameRequestButton");
    client.waitFor<Scenes::GameScene>();
    client.wait(1s);
    expectNoTraceOfIt();
    EXPECT_EQ(server.count("game_join"), 1);
}

TEST_F(Tutorial, WrongTapsLeadNowhereWhileTheFingerPoints) {
    beforeFollowingPointer = [&] {
        const auto target = client.get("pointer").localToContent();
        // The points are gathered before the first tap, because a tap may change the objects being
        // walked through.
        std::vector<Engine::Point> wrong;
        for (const auto* object : client.visibleObjects()) {
            if (!object->id.empty() && !object->contentBounds().contains(target))
                wrong.push_back(object->contentBounds().center());
        }
        for (const auto point : wrong) {
            // Points on gameRequestButton are left out, and the button is looked up for each point
            // because the scene may have changed.
            if (!client.find("gameRequestButton") || !client.get("gameRequestButton").contentBounds().contains(point))
                client.tapAt(point);
            client.wait(20ms);
        }
    };
    start();
    playUpTo(19);
    expectNoGameRequest();
}

TEST_F(Tutorial, OutlastsItsClockAndItsBoostForAPlayerWhoTakesTheirTime) {
    start();
    // Before each step 11 minutes pass on the server and the game is suspended and resumed.
    playUpTo(19, [&] {
        server.advance(11min, 5s);
        client.suspend();
        client.resume();
        if (step() == 16) {
            EXPECT_EQ(count("booster1") + count("booster2"), 0);
        }
    });
    expectNoGameRequest();
}

TEST_F(Tutorial, AWrongWordDoesNotCountAndAJumpNeedsNoServer) {
    start();
    playUpTo(13);
    lay({1, 2, 6});
    EXPECT_EQ(count("wordFound1"), 0);
    lay(clothes);
    // These cells are not the second word that doStep lays. They raise a question, and answering
    // yes finishes step 13 as well.
    lay({16, 17, 11});
    client.clickText("بله");
    EXPECT_EQ(step(), 14);
    expectNoGameRequest();
}

TEST_F(Tutorial, ALastStepLeftOverDoesNotEndARealRound) {
    // Just the last step is open. Entering a real round settles it, giving 19, but must not throw
    // the player out.
    client.account().tutorialIndex = 18;
    client.account().tutorialId = 180;
    start();
    client.click("gameRequestButton");
    client.waitFor<Scenes::GameScene>();
    client.wait(1s);
    EXPECT_TRUE(client.isOn<Scenes::GameScene>());
    EXPECT_EQ(step(), 19);
}

TEST_F(Tutorial, ALoginResumesAtTheRestartPoint) {
    struct Case {
        int index;
        int id;
        bool greets;
        bool points;
    };
    // Index and id may disagree. {1, 110} resumes at the pointer although index 1 alone would mean
    // the greeting, while {99, 10} shows nothing although id 10 belongs to the start. Indexes up
    // to 10 with matching ids begin again with the greeting, and 13 and 17 resume at the pointer.
    for (const Case saved : {Case{0, 0, true, false},
                             {-3, 70, true, false},
                             {7, 70, true, false},
                             {10, 100, true, false},
                             {13, 130, false, true},
                             {17, 170, false, true},
                             {1, 110, false, true},
                             {18, 190, false, false},
                             {19, 190, false, false},
                             {99, 10, false, false}}) {
        SCOPED_TRACE(saved.index);
        client.account().tutorialIndex = saved.index;
        client.account().tutorialId = saved.id;
        start();
        client.wait(2s);
        EXPECT_EQ(client.shows(greeting), saved.greets);
        EXPECT_EQ(count("pointer"), saved.points);
    }
}

TEST_F(Tutorial, AStepRunsOnceAtATimeWhenItsSceneIsShownAgain) {
    const auto showMenuAgain = [&] {
        client.runtime().scenes().gotoScene(Scenes::MainMenuScene{});
        client.wait(1s);
    };
    start();
    showMenuAgain();
    hearMentor();
    // The menu was shown twice, yet the step is reported once, so it did not run twice side by
    // side.
    EXPECT_EQ(server.count("player_set_tutorial_state"), 1);

    playUpTo(11);
    showMenuAgain();
    followPointer();
    client.wait(2s);
    // Reaching step 11 takes ten reports, for 2 to 11, and the tap on the pointer adds the
    // eleventh.
    EXPECT_EQ(server.count("player_set_tutorial_state"), 11);
    EXPECT_EQ(count("mentor"), 1);
    EXPECT_EQ(count("pointer"), 0);
}

TEST_F(Tutorial, ALessonThatIsCutOffLeavesNothingBehindAndBeginsAgain) {
    start();
    playUpTo(7); // It is still in its delay.
    client.runtime().scenes().gotoScene(Scenes::MainMenuScene{});
    client.wait(2s);
    EXPECT_TRUE(client.shows(greeting));
    EXPECT_EQ(count("pointer"), 0);
    // Called directly, because doStep would go by the step stored before the cut and look for a
    // pointer.
    hearMentor();

    playUpTo(14);
    client.tapAt({160, 200}); // The mentor is on his way out when the game logs in anew.
    client.runtime().scenes().gotoScene(Scenes::LoadingScene{});
    client.wait(100ms);
    expectNoTraceOfIt();
    client.waitFor<Scenes::MainMenuScene>();
    EXPECT_EQ(step(), 14);
    followPointer();
    // The stored step was 14, but the lesson resumed at 11, so passing that one sets the server
    // back to 12.
    EXPECT_EQ(step(), 12);
    playUpTo(19);
}

TEST_F(Tutorial, TheMentorLeavesAtTheFirstTouchEvenWhileHeSlidesIn) {
    start();
    client.tap("gameRequestButton");
    client.wait(600ms);
    client.tap("gameRequestButton");
    // Stops short of the pointer's arrival, to show that the greeting is already gone while
    // nothing has replaced it yet.
    client.wait(590ms);
    EXPECT_EQ(count("pointer"), 0);
    EXPECT_FALSE(client.shows(greeting));
    client.wait(2s);
    EXPECT_EQ(count("pointer"), 1);
    EXPECT_EQ(step(), 2);
    // Both taps landed on the button, but they went to the mentor and started no game.
    EXPECT_EQ(server.count("game_join"), 0);
}

} // namespace
} // namespace Tests
