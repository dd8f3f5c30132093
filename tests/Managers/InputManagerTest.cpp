/*
 * Plays words on the tutorial's first board, five cells wide and numbered row by row from 1,
 * without any drawing. Taps go in as Cell_Touched events and a submission as a call to
 * didFinishSelection; scores, the confirm key and jump offers come back as events that the fixture
 * records. The Cell views note the look they are given. Since feedback runs on timers, tests
 * choose between submit, which leaves it running, and play, which lets a second pass.
 */
#include "Managers/InputManager.h"

#include "Managers/BoosterManager.h"
#include "Managers/DictionaryManager.h"
#include "Support/UiTest.h"
#include "Utils/FakeDataProvider.h"

namespace Tests {
namespace {

using Constants::Cell_Status;
using testing::ElementsAre;
using testing::IsEmpty;
using Path = std::vector<int>;

// Stands in for a cell on the screen. It keeps the look set by setFilter or by the effect of a
// correct word, and ignores setStatus.
struct Cell final : Managers::CellLook, Engine::Trackable {
    int number = 0;
    Cell_Status look = Cell_Status::Normal;
    bool glows = false;

    int cellId() const override { return number; }
    Engine::Point screenPosition() const override { return {}; }
    void setStatus(Cell_Status) override {}
    void setFilter(Cell_Status status, std::optional<int>) override { look = status; }
    void showCorrectEffect() override { glows = true; }
    void stopCorrectEffect() override { glows = false; }
    void correctWordEffects() override { look = Cell_Status::Correct; }
};

/// The rules alone, on the tutorial's first board.
struct InputManagerTest : UiTest {
    const Path garlic{8, 12, 11};    // سیر
    const Path profit{8, 9, 15};     // سود
    const Path murder{2, 3, 4};      // قتل
    const Path fish{22, 17, 21, 16}; // ماهی

    InputManagerTest() {
        player.id = "7";
        const Models::GameModel game(Utils::FakeDataProvider::getTutorialGameModelData(1, player, device.clock), "7");
        for (const auto& [id, data] : game.boardModel.cellsData) {
            cells.try_emplace(id, data);
            // A std::map never moves its elements, so the views that events refer to stay in place
            // while others are added.
            views[id].number = id;
        }
        // The input works on this very map: a test that changes an owner here changes the rules,
        // and new owners show up here too.
        input.setCellModelSet(cells);
        scope.on<EventData::Met_Minimum_Required_Word_Letter>([this] { canConfirm = true; });
        scope.on<EventData::Remove_Word_From_Footer>([this] { canConfirm = false; });
        // Keeps both answers to the offer, so that a test can give them whenever it likes, even
        // late or both.
        scope.listen([this](const EventData::Offer_Jump& event) {
            buyJump = event.onSuccess;
            declineJump = event.onFail;
        });
        scope.listen([this](const EventData::Correct_Word_Touched& event) { scores.push_back(event.word.score); });
    }

    void tap(const Path& path) {
        for (const int id : path)
            runtime.dispatch(EventData::Cell_Touched{{views[id], views[id].lifetime()}});
    }
    void submit(const Path& path) {
        tap(path);
        input.didFinishSelection(player.id);
    }
    void play(const Path& path) {
        submit(path);
        device.advance(1s);
    }
    bool allLook(const Path& path, Cell_Status look) {
        return std::ranges::all_of(path, [&](int id) { return views[id].look == look; });
    }

    Models::PlayerModel player{device.system.info(), Constants::Stores::Bazaar};
    Managers::DictionaryManager dictionary{device.files};
    Managers::InputManager::CellModelSet cells;
    std::map<int, Cell> views;
    // Declared after the cells and views it uses, so it is destroyed before them.
    Managers::InputManager input{runtime, audio, dictionary, player};
    Engine::Scope scope{runtime};

    std::vector<int> scores;
    bool canConfirm = false;
    std::function<void()> buyJump;
    std::function<void()> declineJump;
};

TEST_F(InputManagerTest, AWordLightsUpAsItIsSelectedAndRepeatedTapsChangeNothing) {
    // Only 8 and 12 count, as the repeated taps on 8 add nothing. Two letters are too few to
    // confirm; 11 brings the third.
    tap({8, 8, 12, 8});
    EXPECT_FALSE(canConfirm);
    tap({11, 11});
    EXPECT_TRUE(canConfirm);
    EXPECT_TRUE(allLook(garlic, Cell_Status::Touched) && views[8].glows);

    // Submits what is already selected, without another tap.
    play({});
    EXPECT_THAT(scores, ElementsAre(3));
    EXPECT_TRUE(allLook(garlic, Cell_Status::Correct));
    EXPECT_FALSE(canConfirm || views[8].glows);
}

TEST_F(InputManagerTest, ATapOnADistantOrBlockedCellSubmitsAndStartsNothing) {
    cells.at(10).ownerId = "9";
    // 25 does not touch 11, so the tap submits the three cells before it. Further down, 10 does
    // touch 15 but belongs to player 9, with the same outcome.
    tap({8, 12, 11, 25});
    device.advance(1s);
    tap({8, 9, 15, 10});
    EXPECT_THAT(scores, ElementsAre(3, 3));
    EXPECT_TRUE(allLook({25, 10}, Cell_Status::Normal));
}

TEST_F(InputManagerTest, LaterWordsNeedAnOwnAndAFreeCell) {
    play(garlic);
    tap(garlic);
    // All three cells are the player's own by now. With no free cell the word cannot count, so it
    // does not glow.
    EXPECT_FALSE(views[8].glows);
    play({});
    // Too short. The next one has an own and two free cells but spells no word, which makes three
    // wrong words with the one above.
    play({8, 9});
    play({8, 9, 14});
    EXPECT_EQ(device.audio.count("wrongWord"), 3);
    EXPECT_FALSE(buyJump);
    EXPECT_TRUE(allLook(garlic, Cell_Status::Correct) && allLook({9, 14}, Cell_Status::Normal));

    play(profit);
    EXPECT_THAT(scores, ElementsAre(3, 3));
}

TEST_F(InputManagerTest, AnUnlinkedWordWaitsForTheAnswerToItsJump) {
    play(garlic);
    // Murder is a word but touches no cell of the player's, so it stays lit until the offered jump
    // is answered.
    play(murder);
    EXPECT_TRUE(allLook(murder, Cell_Status::Touched));
    declineJump();
    EXPECT_TRUE(allLook(murder, Cell_Status::Wrong));
    device.advance(150ms);
    EXPECT_TRUE(allLook(murder, Cell_Status::Normal));

    // The letter score is 2 at the submission and 1 again at the payment, so the expected 40 tells
    // which moment counts.
    runtime.dispatch(EventData::Change_Letter_Score{2});
    play(fish);
    runtime.dispatch(EventData::Change_Letter_Score{1});
    buyJump();
    EXPECT_THAT(scores, ElementsAre(3, 40));
    EXPECT_EQ(cells.at(21).ownerId, "7");
}

TEST_F(InputManagerTest, AHintRejectsAnUnlinkedWordWhichStillCountsIfItIsPaidFor) {
    play(garlic);
    play(murder);
    int hintsPlayed = 0;
    // The hint sweeps the pending word off the board without scoring it, and its callback waits
    // for that feedback.
    input.didFinishSelection(player.id, true, [&] { ++hintsPlayed; });
    EXPECT_THAT(scores, ElementsAre(3));

    // A second hint within the feedback must not take the first one's place.
    input.didFinishSelection(player.id, true, [&] { ++hintsPlayed; });
    // A tap ends the feedback early: both hints have played although the clock has not moved.
    tap({25});
    EXPECT_EQ(hintsPlayed, 2);

    // The decline comes too late to matter, but the purchase still scores the word, and without
    // disturbing the new selection on 25.
    declineJump();
    buyJump();
    device.advance(1s);
    EXPECT_THAT(scores, ElementsAre(3, 6));
    EXPECT_TRUE(allLook(murder, Cell_Status::Correct) && allLook({25}, Cell_Status::Touched));
}

TEST_F(InputManagerTest, AQuickSecondWordKeepsItsLookAndItsConfirmKey) {
    submit(garlic);
    // Starts while the first word's feedback is running, whose end must reset neither these cells
    // nor the confirm key.
    tap(profit);
    device.advance(1s);
    EXPECT_TRUE(canConfirm);
    EXPECT_TRUE(allLook(profit, Cell_Status::Touched));
}

TEST_F(InputManagerTest, NothingOutlastsTheRound) {
    play(garlic);
    play(murder);
    input.didFinishSelection(player.id, true, [] { ADD_FAILURE(); });
    input.removeListenersAndCleanTimers();
    // Emptied so that a leftover timer or callback would find no cell to work on. The stored
    // answers and the hint must all do nothing now.
    cells.clear();
    scores.clear();

    buyJump();
    declineJump();
    play(profit);
    EXPECT_THAT(scores, IsEmpty());
}

TEST_F(InputManagerTest, AHintsMiddleCellRoundsDownAndToTheRight) {
    const auto middleOf = [&](const Path& path) {
        std::vector<Models::CellModel> word;
        for (const int id : path)
            word.push_back(cells.at(id));
        return Managers::BoosterManager::findMiddleCellOfHint(word, 5);
    };
    // 7, 8 and 13 span two rows and two columns, so the middle lies between cells; 13 is the lower
    // right one.
    EXPECT_EQ(middleOf({7, 8, 13}), 13);
    EXPECT_EQ(middleOf(murder), 3);
    EXPECT_EQ(middleOf({6, 11, 16}), 11);
}

} // namespace
} // namespace Tests
