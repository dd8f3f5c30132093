#pragma once

#include "Data/Definitions/Constants.h"
#include "Data/Definitions/EventData.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Display/Style.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Managers {
class CellLook;
}
namespace Models {
struct CellModel;
struct InGamePlayerModel;
class InGameRankModel;
struct WordModel;
} // namespace Models

/// The events of a round. What a payload refers to lasts only for the dispatch: copy what must last longer. Each says
/// who raises it and who hears it. Where two classes of the round, and nobody else, would talk, they call each other.
namespace Data::Definitions::EventData {

// Waiting for the start

/// Raised by Round::Lobby; heard by the waiting scene.
struct Player_Joined_To_Game {
    static constexpr std::string_view name = "playerJoinedToGame";
    const std::map<std::string, Models::InGamePlayerModel>& joinedPlayers;
    int numberOfJoinedPlayers;
};

/// Raised by Round::Lobby; heard by the waiting scene.
struct Ready_To_Start_Game {
    static constexpr std::string_view name = "readyToStartGame";
    const std::map<std::string, Models::InGamePlayerModel>& joinedPlayers;
    bool isGameWithFriends;
};

/// Raised by the waiting scene's start key; heard by Round::Lobby.
struct Game_With_Friends_Started_By_Players {
    static constexpr std::string_view name = "gameWithFriendsStartedByPlayers";
};

/// Raised by the waiting scene's leave key; heard by GameController, which asks the server to let the player go.
struct Game_With_Friends_Left {
    static constexpr std::string_view name = "gameWithFriendsLeft";
};

// Selecting

/// Raised by CellView when a touch ends on it; heard by InputManager.
struct Cell_Touched {
    static constexpr std::string_view name = "cellTouched";
    Engine::Weak<Managers::CellLook> target;
};

/// A cell joined the selection: raised by InputManager, and by the footer whenever a booster's key changes its state.
/// Heard by Round::FreeHints, which starts its timers again.
struct New_Cell_Get_Touched {
    static constexpr std::string_view name = "newCellGetTouched";
};

/// The selection has reached three cells. Raised by InputManager; heard by the footer, which lights its confirm key.
struct Met_Minimum_Required_Word_Letter {
    static constexpr std::string_view name = "metMinimumRequiredWordLetter";
};

/// The selection would be accepted. Raised by InputManager; heard by BoardView, which frames it.
struct Met_Correct_Word {
    static constexpr std::string_view name = "metCorrectWord";
    const std::vector<Models::CellModel>& cellModelSet;
};

/// The selection would not be accepted, or has ended. Raised by InputManager; heard by BoardView.
struct Correct_Word_Rejected {
    static constexpr std::string_view name = "correctWordRejected";
};

/// A selection has ended. Raised by InputManager; heard by the footer, which dims its confirm key.
struct Remove_Word_From_Footer {
    static constexpr std::string_view name = "removeWordFromFooter";
};

// Words

/// The player's own word has been accepted, and its cells are his. Raised by InputManager::onCorrectWord; heard by
/// Round::ScoreKeeper, which scores and sends it, and by Round::SpecialHints, whose offer of the same word goes.
/// A word that the server pushes is not one: Round::ScoreKeeper hands it to InputManager::onNewWordReceived itself.
struct Correct_Word_Touched {
    static constexpr std::string_view name = "correctWord";
    const Models::WordModel& word;
    bool isTutorial = false;
};

/// A word that the player may buy, since it is not linked to his earlier ones. Raised by InputManager; heard by
/// Round::JumpOffer, which asks the player. The selection stays on the board until one of the two actions runs.
struct Offer_Jump {
    static constexpr std::string_view name = "offerJump";
    const Models::WordModel& word;
    std::string alertText;
    std::function<void()> onSuccess; ///< Accepts the word. Both actions are safe to call at any later time.
    std::function<void()> onFail;    ///< Shows it as wrong.
};

/// Another player's word has taken its cells. Raised by InputManager; heard by BoardView.
struct Change_Cell_Color {
    static constexpr std::string_view name = "changeCellColor";
    std::vector<int> cellsIdSet;
    Constants::Cell_Status wordStatus;
    std::optional<int> colorCode; ///< 1 to 5, for another player's word.
};

/// Raised by InputManager once an accepted word's cells have played; heard by BoardView, which pops up the score.
struct Animate_Word_Score {
    static constexpr std::string_view name = "animateWordScore";
    int id; ///< Of the word's last cell.
    const Models::WordModel& word;
    double numberOfCellX; ///< That cell's centre, in content coordinates.
    double numberOfCellY;
};

/// Raised by Round::ScoreKeeper after every word that counts; heard by the rank window.
struct Update_Rank {
    static constexpr std::string_view name = "rankUpdated";
    const Models::InGameRankModel& rankModel;
    std::string playerId; ///< The word's owner.
};

// The visible part of the board

/// Raised by BoardView when it is made and whenever it has been moved; heard by Round::FreeHints.
struct Update_Scroll_Position {
    static constexpr std::string_view name = "updateScrollPosition";
    int rowIndex; ///< From 1, as is the column.
    int columnIndex;
};

/// The raw counts behind Update_Scroll_Position, raised by BoardView with it. Nobody in the game hears it: the sparks
/// need none of it, since a cell knows where it stands.
struct Visible_Top_Left_Cell_Get_Changed {
    static constexpr std::string_view name = "visibleTopLeftCellGetChanged";
    int topLeftVisibleCellRowIndex; ///< 0 while the board stands at its start, as is the column.
    int topLeftVisibleCellColumnIndex;
};

// Hints

/// Without a middle cell, a free hint to be shown, raised by Round::FreeHints. With one, a paid word to be played,
/// raised by Round::State for a hint boost or a special hint: a second may come while the first still plays, and each
/// must reach InputManager::onCorrectWord. Heard by BoardView.
struct Hint_New_Word {
    static constexpr std::string_view name = "hintNewWord";
    const Models::WordModel& word;
    Engine::Color color;
    std::optional<int> middleCellId;
};

/// The free hint's pulse is to stop. Raised by Round::FreeHints when a word takes a hinted cell, by a touched CellView
/// and by BoardView itself; heard by BoardView.
struct Cancel_Hint {
    static constexpr std::string_view name = "cancelHint";
};

/// A selection has been submitted, so the hint boost's cells are free to be judged by their owner again. Raised by
/// InputManager; heard by BoosterManager, which marked them. InputManager outlives the round's classes, so it does not
/// hold one.
struct Release_Hint_Cells {
    static constexpr std::string_view name = "releaseHintCells";
};

/// Asks the game scene for the special hint's bubble, in the place of any that is showing. Raised by
/// Round::SpecialHints; heard by the game scene.
struct Offer_Special_Hint {
    static constexpr std::string_view name = "offerSpecialHint";
    std::function<void()> callbackFunction; ///< Accepts. It is safe to call at any later time.
    int cost;
    int wordLength;
};

/// The bubble must go: its word has been found, or its round is over. Raised by Round::SpecialHints; heard by the game
/// scene.
struct Withdraw_Special_Hint {
    static constexpr std::string_view name = "withdrawSpecialHint";
};

/// Raised by Round::FreeHints every two seconds while the hint booster's key draws attention; heard by the footer.
struct Shake_Hint_Button {
    static constexpr std::string_view name = "shakeHintButton";
};

/// Raised by Round::FreeHints, and by GameController when a round ends; heard by the footer.
struct Stop_Shaking_Hint_Button {
    static constexpr std::string_view name = "stopShakingHintButton";
};

// Boosters

/// Raised by BoosterManager; heard by the footer.
struct Set_Enable_Boost_Button {
    static constexpr std::string_view name = "setEnabledBoostButton";
    bool isEnabled;
    int boosterId;
};

/// The score boost has begun (2) or ended (1). Raised by BoosterManager; heard by InputManager and BoardView.
struct Change_Letter_Score {
    static constexpr std::string_view name = "changeLetterScore";
    int coefficient;
};

/// The score boost's next price. Raised by BoosterManager after a purchase; heard by BoosterView.
struct Update_Score_Boost_Cost {
    static constexpr std::string_view name = "updateScoreBoostCost";
    int cost;
    int boosterId;
};

/// The hint boost's next price. Raised by BoosterManager after a purchase; heard by BoosterView.
struct Update_Hint_Boost_Cost {
    static constexpr std::string_view name = "updateHintBoostCost";
    int cost;
    int boosterId;
};

// The clock and the end

/// The waiting scene is told that the time is finished; the game scene, how long the game was away. Raised by
/// Round::ResumeCheck; heard by the waiting scene, the game scene's header and Round::ResultWatch.
struct Game_Resumed {
    static constexpr std::string_view name = "gameResumed";
    bool timeIsFinished = false;
    std::chrono::seconds suspendTime{};
    bool mustShowActivityIndicator = false;
};

/// The clock has run out. Raised by the game scene's header; heard by the game scene and Round::ResultWatch.
struct Game_Time_Finished {
    static constexpr std::string_view name = "gameTimeFinished";
    bool mustShowActivityIndicator;
};

/// The result. Raised by Round::announceResult; heard by the game scene or the waiting scene, whichever is showing.
struct Game_Finished {
    static constexpr std::string_view name = "gameFinished";
    struct Word {
        std::string text;
        int score = 0;
    };
    std::optional<int> playerRankNumber;               ///< Absent if the server left the player out.
    const Models::InGameRankModel& playersRankingData; ///< Of five rows or more.
    std::vector<Word> playerWordsRankingData;          ///< Highest score first, as is the other list.
    std::vector<Word> allWordsRankingData;
};

/// Raised by the game scene once the result's top view has arrived; heard by that view, which fills its bar.
struct Show_ResultView_Progress_Animation {
    static constexpr std::string_view name = "showResultViewProgressAnimation";
};

// The tutorial

/// Raised by CellView for every touch that ends on it; heard by the game scene's tutorial.
struct Tutorial_New_Cell_Touched {
    static constexpr std::string_view name = "tutorialNewCellTouched";
    int id;
};

/// The player's word in a tutorial round, which is not sent. Raised by Round::ScoreKeeper; heard by the game scene's
/// tutorial.
struct Tutorial_New_Word {
    static constexpr std::string_view name = "tutorialNewWord";
};

} // namespace Data::Definitions::EventData
