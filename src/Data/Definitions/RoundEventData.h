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
namespace Replies {
struct ReceivedWord;
}
} // namespace Models

/// The events of a round. What a payload refers to lasts only for the dispatch: copy what must last longer.
namespace Data::Definitions::EventData {

// Waiting for the start

struct Player_Joined_To_Game {
    static constexpr std::string_view name = "playerJoinedToGame";
    const std::map<std::string, Models::InGamePlayerModel>& joinedPlayers;
    int numberOfJoinedPlayers;
};

struct Ready_To_Start_Game {
    static constexpr std::string_view name = "readyToStartGame";
    const std::map<std::string, Models::InGamePlayerModel>& joinedPlayers;
    bool isGameWithFriends;
};

struct Game_With_Friends_Started_By_Players {
    static constexpr std::string_view name = "gameWithFriendsStartedByPlayers";
};

struct Game_With_Friends_Left {
    static constexpr std::string_view name = "gameWithFriendsLeft";
};

// Selecting

struct Cell_Touched {
    static constexpr std::string_view name = "cellTouched";
    Engine::Weak<Managers::CellLook> target;
};

/// A cell joined the selection. The footer raises it too, whenever a booster's key changes its state.
struct New_Cell_Get_Touched {
    static constexpr std::string_view name = "newCellGetTouched";
};

struct Met_Minimum_Required_Word_Letter {
    static constexpr std::string_view name = "metMinimumRequiredWordLetter";
};

struct Met_Correct_Word {
    static constexpr std::string_view name = "metCorrectWord";
    const std::vector<Models::CellModel>& cellModelSet;
};

struct Correct_Word_Rejected {
    static constexpr std::string_view name = "correctWordRejected";
};

struct Remove_Word_From_Footer {
    static constexpr std::string_view name = "removeWordFromFooter";
};

// Words

/// A word to be scored: the player's own, one that the server pushed, or an unlinked one for which a jump is offered.
struct Correct_Word_Touched {
    static constexpr std::string_view name = "correctWord";
    const Models::WordModel& word;
    bool isTutorial = false;

    bool isReceived = false;
    std::optional<int> playerLatestScore;

    bool isUnlinked = false;
    std::string alertText;
    std::function<void()> onSuccess;
    std::function<void()> onFail;
};

struct New_Word_Received {
    static constexpr std::string_view name = "newWordReceived";
    const Models::Replies::ReceivedWord& wordData;
    int colorCode;
    std::optional<int> playerLatestScore;
};

struct Change_Cell_Color {
    static constexpr std::string_view name = "changeCellColor";
    std::vector<int> cellsIdSet;
    Constants::Cell_Status wordStatus;
    std::optional<int> colorCode; ///< 1 to 5, for another player's word.
};

struct Animate_Word_Score {
    static constexpr std::string_view name = "animateWordScore";
    int id; ///< Of the word's last cell.
    const Models::WordModel& word;
    double numberOfCellX; ///< That cell's centre, in content coordinates.
    double numberOfCellY;
};

struct Update_Rank {
    static constexpr std::string_view name = "rankUpdated";
    const Models::InGameRankModel& rankModel;
    std::string playerId; ///< The word's owner.
};

// The visible part of the board

struct Update_Scroll_Position {
    static constexpr std::string_view name = "updateScrollPosition";
    int rowIndex; ///< From 1, as is the column.
    int columnIndex;
};

/// The raw counts behind Update_Scroll_Position. The sparks need none of it: a cell knows where it stands.
struct Visible_Top_Left_Cell_Get_Changed {
    static constexpr std::string_view name = "visibleTopLeftCellGetChanged";
    int topLeftVisibleCellRowIndex; ///< 0 while the board stands at its start, as is the column.
    int topLeftVisibleCellColumnIndex;
};

// Hints

/// Without a middle cell, a free hint to be shown. With one, a paid word to be played: a second may come while the
/// first still plays, and each must reach InputManager::onCorrectWord.
struct Hint_New_Word {
    static constexpr std::string_view name = "hintNewWord";
    const Models::WordModel& word;
    Engine::Color color;
    std::optional<int> middleCellId;
};

struct Cancel_Hint {
    static constexpr std::string_view name = "cancelHint";
};

struct Release_Hint_Cells {
    static constexpr std::string_view name = "releaseHintCells";
};

/// Asks the game scene for the special hint's bubble, in the place of any that is showing.
struct Offer_Special_Hint {
    static constexpr std::string_view name = "offerSpecialHint";
    std::function<void()> callbackFunction; ///< Accepts. It is safe to call at any later time.
    int cost;
    int wordLength;
};

/// The bubble must go: its word has been found, or its round is over.
struct Withdraw_Special_Hint {
    static constexpr std::string_view name = "withdrawSpecialHint";
};

struct Cancel_Boost_Hint_Timer {
    static constexpr std::string_view name = "cancelBoostHintTimer";
};

struct Animate_Hint_Button {
    static constexpr std::string_view name = "animateHintButton";
};

struct Shake_Hint_Button {
    static constexpr std::string_view name = "shakeHintButton";
};

struct Stop_Shaking_Hint_Button {
    static constexpr std::string_view name = "stopShakingHintButton";
};

// Boosters

struct Set_Enable_Boost_Button {
    static constexpr std::string_view name = "setEnabledBoostButton";
    bool isEnabled;
    int boosterId;
};

struct Change_Letter_Score {
    static constexpr std::string_view name = "changeLetterScore";
    int coefficient;
};

struct Update_Score_Boost_Cost {
    static constexpr std::string_view name = "updateScoreBoostCost";
    int cost;
    int boosterId;
};

struct Update_Hint_Boost_Cost {
    static constexpr std::string_view name = "updateHintBoostCost";
    int cost;
    int boosterId;
};

// The clock and the end

/// The waiting scene is told that the time is finished; the game scene, how long the game was away.
struct Game_Resumed {
    static constexpr std::string_view name = "gameResumed";
    bool timeIsFinished = false;
    std::chrono::seconds suspendTime{};
    bool mustShowActivityIndicator = false;
};

struct Game_Time_Finished {
    static constexpr std::string_view name = "gameTimeFinished";
    bool mustShowActivityIndicator;
};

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

struct Show_ResultView_Progress_Animation {
    static constexpr std::string_view name = "showResultViewProgressAnimation";
};

// The tutorial

struct Tutorial_New_Cell_Touched {
    static constexpr std::string_view name = "tutorialNewCellTouched";
    int id;
};

struct Tutorial_New_Word {
    static constexpr std::string_view name = "tutorialNewWord";
};

} // namespace Data::Definitions::EventData
