/*
 * Checks the bars above and below the board: the header's clock and gold, and the footer's confirm
 * and booster keys. Each fixture builds its bar on the test stage, sends it game events and reads
 * back labels, images and key states. What the bars send out is collected as well, through a
 * listener for the end of the game and through the callbacks handed to the footer.
 */
#include "Data/Definitions/RoundEventData.h"
#include "Models/InGameRankModel.h"
#include "Models/PlayerModel.h"
#include "Support/Screen.h"
#include "Support/UiTest.h"
#include "Utils/ToolBox/TimeTools.h"
#include "Views/Round/GameSceneFooterView.h"
#include "Views/Round/GameSceneHeaderView.h"

namespace Tests {
namespace {

using namespace EventData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct HeaderTest : UiTest {
    HeaderTest() {
        player.gold = 120;
        // Sets server time apart from the device's clock, so the header shows the right time only
        // if it allows for the difference.
        player.timeDelta = 1h;
        ears.listen([this](const Game_Time_Finished& event) { ends.push_back(event.mustShowActivityIndicator); });
    }
    Views::GameSceneHeaderView& open(std::chrono::seconds age) {
        // The header of an earlier call has to go, or looking up the clock by its id could find
        // the old one.
        stage.removeChildren();
        const auto createdAt = Utils::ToolBox::TimeTools::serverNow(player, device.clock) - age;
        return stage.add<Views::GameSceneHeaderView>(ui, {player, {}, createdAt, 300s, {160, 45}});
    }
    std::string label(std::string_view id) { return textsIn(device.get<Engine::Group>(id)).at(0); }

    Models::PlayerModel player{device.system.info(), Constants::Stores::Bazaar};
    Engine::Scope ears{runtime};
    std::vector<bool> ends;
};

TEST_F(HeaderTest, TheClockStartsAtWhatIsLeftOnTheServer) {
    open(100s);
    EXPECT_EQ(label("clock"), "۰۳:۲۰");
    // A game created in the future would have more than its 300 s left, so the clock is held at
    // 5:00. At an age of 100 s it shows 200 s, or 3:20, and at 400 s it shows zero and reports the
    // end at once.
    open(-9999s);
    EXPECT_EQ(label("clock"), "۰۵:۰۰");
    EXPECT_THAT(ends, IsEmpty());
    open(400s);
    EXPECT_EQ(label("clock"), "۰۰:۰۰");
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(HeaderTest, TimeAwayComesOffTheClockWhichRunsOutOnce) {
    auto& header = open(0s);
    runtime.dispatch(Game_Resumed{.suspendTime = 30s, .mustShowActivityIndicator = true});
    // The 30 s away and one second more come off the 300, which leaves 269 s, or 4:29.
    EXPECT_EQ(label("clock"), "۰۴:۲۹");
    runtime.dispatch(Game_Resumed{.suspendTime = 1h, .mustShowActivityIndicator = false});
    // Neither restarting the timer nor waiting may report the end a second time. The single report
    // carries the flag of the resume that used up the time.
    header.resetTimer();
    device.advance(2s);
    EXPECT_EQ(label("clock"), "۰۰:۰۰");
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(HeaderTest, TheGoldFollowsAndStaysInItsFrame) {
    open(0s);
    const Engine::Box frame = device.get("gold").bounds();
    EXPECT_EQ(label("gold"), "۱۲۰");
    // Nine digits are far wider than the 120 before them, yet the bounds must stay as they were.
    runtime.dispatch(Update_Gold{888'888'888});
    EXPECT_EQ(label("gold"), "۸۸۸۸۸۸۸۸۸");
    EXPECT_EQ(device.get("gold").bounds(), frame);
}

struct FooterTest : UiTest {
    Components::UIComponents::ButtonComponent& key(std::string_view id) {
        return device.get<Components::UIComponents::ButtonComponent>(id);
    }
    std::vector<std::string> price(std::string_view id) { return textsIn(device.get<Engine::Group>(id)); }
    Views::GameSceneFooterView& open() {
        // The key with the id boostScore belongs to booster 1 whatever name its entry carries, and
        // booster 9 is an entry without a key in these tests.
        const std::map<int, Models::BoostModel> boosters{{1, {.id = 1, .cost = 0, .name = "../../elsewhere"}},
                                                         {2, {.id = 2, .cost = 30, .name = "boostHint"}},
                                                         {9, {.id = 9, .cost = 5, .name = "boostUnknown"}}};
        const auto request = [this](int id, const std::function<void()>& callback) {
            boosts.emplace_back(id, callback != nullptr);
        };
        return stage.add<Views::GameSceneFooterView>(ui, {boosters, [this] { ++submits; }, request, {160, 500}});
    }

    int submits = 0;
    std::vector<std::pair<int, bool>> boosts; ///< The id, and whether the tutorial's callback came with it.
    // Declared last so that the counter and the list which the callbacks write to exist before the
    // footer is opened.
    Views::GameSceneFooterView& footer = open();
};

TEST_F(FooterTest, TheConfirmKeyWorksFromTheThirdLetterUntilTheWordIsSettled) {
    device.tap("checkButton");
    EXPECT_EQ(submits, 0);

    runtime.dispatch(Met_Minimum_Required_Word_Letter{});
    device.advance(150ms);
    EXPECT_EQ(imageIn(key("checkButton")), "confirmButtonOn.png");
    EXPECT_EQ(key("checkButton").alpha(), 1);
    // Read 150 ms after the event, while the key is swelling. Once the word is removed, no
    // transition may be left running.
    EXPECT_DOUBLE_EQ(key("checkButton").xScale(), 1.1);
    device.tap("checkButton");

    runtime.dispatch(Remove_Word_From_Footer{});
    device.advance(300ms);
    // The key is inert again, so the count stays at the one press made while it was lit.
    device.tap("checkButton");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(imageIn(key("checkButton")), "confirmButtonOff.png");
    EXPECT_EQ(key("checkButton").alpha(), 0.2);
    EXPECT_EQ(Census(runtime).transitions, 0);
}

TEST_F(FooterTest, EachBoosterShowsItsOwnPrice) {
    EXPECT_THAT(price("booster1"), ElementsAre("مجانی"));
    runtime.dispatch(Update_Score_Boost_Cost{.cost = 25, .boosterId = 1});
    EXPECT_THAT(price("booster1"), ElementsAre(" X ۲۵"));
    EXPECT_THAT(price("booster2"), ElementsAre(" X ۳۰"));
    // A zero that arrives with this event is shown as a digit, while the zero that booster 1
    // opened with is shown as a word.
    runtime.dispatch(Update_Hint_Boost_Cost{.cost = 0, .boosterId = 2});
    EXPECT_THAT(price("booster2"), ElementsAre(" X ۰"));
}

TEST_F(FooterTest, ABusyBoosterSpinsAndTakesNoPress) {
    int restarts = 0;
    footer.scope.on<New_Cell_Get_Touched>([&] { ++restarts; });
    runtime.dispatch(Set_Enable_Boost_Button{.isEnabled = false, .boosterId = 9});
    runtime.dispatch(Set_Enable_Boost_Button{.isEnabled = false, .boosterId = 1});
    device.tap("boostScore");
    EXPECT_EQ(key("boostScore").alpha(), 0.5);
    EXPECT_TRUE(device.showsImage("waitingIndicator.png"));

    runtime.dispatch(Set_Enable_Boost_Button{.isEnabled = true, .boosterId = 1});
    device.tap("boostScore");
    EXPECT_FALSE(device.showsImage("waitingIndicator.png"));
    // One entry for two presses: the one made while the key was busy is lost, not kept for later.
    // The false says that no tutorial callback came with it.
    EXPECT_THAT(boosts, ElementsAre(Pair(1, false)));
    EXPECT_EQ(restarts, 2);
}

TEST_F(FooterTest, OnlyTheHintKeyShakes) {
    runtime.dispatch(Shake_Hint_Button{});
    device.advance(1s);
    EXPECT_NE(key("boostHint").rotation(), 0);
    EXPECT_EQ(key("boostScore").rotation(), 0);
    runtime.dispatch(Stop_Shaking_Hint_Button{});
    device.advance(100ms);
    EXPECT_EQ(key("boostHint").rotation(), 0);
}

TEST_F(FooterTest, ATutorialCallbackGoesWithOnePressOnly) {
    int confirmed = 0;
    // The confirm key starts out inert and would not pass on the press that the tutorial waits
    // for.
    footer.setButtonsEnabled("checkButton", true);
    footer.pointAtCheckButton([&] { ++confirmed; });
    footer.pointAtBoostButton([] {});
    // Each key is pressed twice. The first press uses up the callback, so the second request for
    // the booster comes without one.
    for (const auto* id : {"checkButton", "boostScore", "checkButton", "boostScore"})
        device.tap(id);
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(boosts, ElementsAre(Pair(1, true), Pair(1, false)));
    EXPECT_EQ(device.find("pointer"), nullptr);
}

} // namespace
} // namespace Tests
