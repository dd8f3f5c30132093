/*
 * Plays whole runs to show three things: that chosen seeds reach all the screens without a
 * violation, that a seed replays exactly, and that the invariants notice faults planted on
 * purpose. For the last, verdictOn plays a calm run, lets a strike function tamper with the rig
 * after each frame, and returns the text of the violation that follows. A strike returns true once
 * its fault is in place, or false to be called again.
 */
#include "App/Application.h"
#include "App/SceneTable.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Stage.h"
#include "Simulation/Run.h"
#include "server/Relay.h" // IWYU pragma: keep

#include <gtest/gtest-spi.h>

#include <sstream>

namespace Simulation {
namespace {

using testing::HasSubstr;

TEST(Seeds, AHandfulReachEveryScreenAndBreakNothing) {
    std::set<std::string> reached;
    // The screens of all six runs are pooled, so one run need not reach them all. A new screen
    // that none of these seeds comes across makes the test fail, and so does a Violation from
    // play.
    for (const int seed : {2, 5, 8, 9, 12, 31}) {
        Simulation::Run run{Plan(seed)};
        run.play();
        reached.merge(run.reached);
    }
    EXPECT_THAT(reached, testing::IsSupersetOf(App::Screens::names));
}

TEST(Seeds, ReplayTheirRuns) {
    const auto diaryOf = [](int seed) {
        Plan plan(seed);
        // Both are forced on, whatever the seeds say, so that their draws are put to the test as
        // well.
        plan.hasBadNetwork = plan.hasHostileServer = true;
        std::ostringstream diary;
        Simulation::Run(plan, &diary).play(1min);
        return diary.str();
    };
    const std::string first = diaryOf(1);
    EXPECT_EQ(diaryOf(1), first);
    EXPECT_NE(diaryOf(2), first);
}

/// What a run in good weather says of a fault that gets its chance after every frame, until it has struck.
std::string verdictOn(const std::function<bool(Rig&)>& strike) {
    Plan plan(8);
    // With these off, a violation can be put down to the planted fault. Without a hostile server,
    // play also ends by checking that the player finds a way out.
    plan.hasBadNetwork = plan.hasHostileServer = plan.hasTutorial = plan.paints = plan.server.askNumber = false;
    Run run(plan);
    run.rig.client.account().gold = 100'000;
    bool hasStruck = false;
    // The run's own hook is copied before it is replaced and still goes first, so a fault is
    // planted after the checks of its frame and is met by later ones.
    run.rig.afterFrame = [&, usual = run.rig.afterFrame](Engine::Duration elapsed) {
        usual(elapsed);
        hasStruck = hasStruck || strike(run.rig);
    };
    try {
        // The length given to play is a point in time and not a span, hence the addition. Once the
        // fault has struck, the current stretch is still played to its end, with its closing
        // checks, before the loop stops.
        while (!hasStruck && run.rig.now < 1h)
            run.play(run.rig.now + 30s);
    } catch (const Violation& violation) {
        return violation.what();
    }
    return "Nothing was noticed.";
}

/// The phone writes a request of this type again, as a retry gone wrong would.
auto repeating(std::string_view type) {
    return [type](Rig& rig) {
        const auto sent = rig.server.requests(type);
        if (!sent.empty()) {
            const std::string bytes = Protocol::Framer::frame(Protocol::writeEnvelope(sent.back()));
            rig.client.network.connections.back()->toServer += bytes + bytes;
        }
        return !sent.empty();
    };
}

TEST(PlantedFault, ALostRestoreCodeIsCaughtAndTheReportNamesTheSeed) {
    // Nothing is erased until the phone has stored a code, so the strike is repeated until then.
    EXPECT_THAT(verdictOn([](Rig& rig) { return rig.client.vault.values.erase("restoreKey") > 0; }),
                testing::AllOf(HasSubstr("Seed 8 "), HasSubstr("restore code is lost")));
}

TEST(PlantedFault, AWordOrAPurchaseThatIsSentAgainIsCaught) {
    EXPECT_THAT(verdictOn(repeating(NetworkEventTypesData::Game_New_Word)), HasSubstr("word was sent twice"));
    EXPECT_THAT(verdictOn(repeating(NetworkEventTypesData::Game_Boost_Score)), HasSubstr("more often than pressed"));
}

TEST(PlantedFault, AnEscapedErrorIsCaught) {
    const auto throwInAHandler = [](Rig& rig) {
        rig.client.runtime().dispatcher().run([] { throw std::logic_error("planted"); });
        return true;
    };
    std::string verdict;
    // The error is also expected to raise a test failure of its own, which this macro takes in;
    // without it the test would fail although the fault was caught.
    EXPECT_NONFATAL_FAILURE(verdict = verdictOn(throwInAHandler), "planted");
    EXPECT_THAT(verdict, HasSubstr("Escaped: planted"));
}

TEST(PlantedFault, AWatchThatOutlivesItsRoundIsCaught) {
    std::unique_ptr<Engine::Scope> leftOver;
    const auto keepWatching = [&leftOver](Rig& rig) {
        if (!leftOver && rig.client.isOn<Scenes::MainMenuScene>()) {
            leftOver = std::make_unique<Engine::Scope>(rig.client.runtime());
            rig.client.app().network.connection().keepConnected(*leftOver, [](int) {});
        }
        return leftOver != nullptr;
    };
    EXPECT_THAT(verdictOn(keepWatching), HasSubstr("watch outlives the round"));
}

// These two strike again after a restart.

TEST(PlantedFault, AnIndicatorThatStaysOnIsCaught) {
    // Returning false keeps the strike going, so the indicator is switched on again after each
    // frame, even if the game has switched it off. The run then goes on until a violation or an
    // hour of its own time.
    const auto keepWaiting = [](Rig& rig) {
        rig.client.runtime().setActivityIndicator(true);
        return false;
    };
    EXPECT_THAT(verdictOn(keepWaiting), HasSubstr("indicator stays on"));
}

TEST(PlantedFault, ADeadScreenIsCaught) {
    const auto leaveACurtain = [](Rig& rig) {
        Engine::Runtime& runtime = rig.client.runtime();
        // Looking for the curtain first avoids piling up a new one each frame, yet puts it back
        // when it has gone.
        if (!rig.client.find("curtain")) {
            auto& curtain = runtime.stage().aboveOverlays().add<Engine::Rect>(
                {.size = runtime.contentSize(), .at = runtime.contentSize().center()});
            curtain.id = "curtain";
            curtain.swallowTouches();
        }
        return false;
    };
    EXPECT_THAT(verdictOn(leaveACurtain), HasSubstr("player is stuck"));
}

} // namespace
} // namespace Simulation
