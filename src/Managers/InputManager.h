#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Engine/Core/Scope.h"
#include "Managers/CellLook.h"
#include "Managers/Round/Selection.h"
#include "Models/WordModel.h"

namespace Models {
struct PlayerModel;
namespace Replies {
struct ReceivedWord;
}
} // namespace Models

namespace Managers {

class AudioManager;
class DictionaryManager;

/// The referee of the board on the player's side. It turns taps into a selection, shows and sounds what the rules of
/// `Round::Selection` decide, and records who owns which cell. Between rounds it does nothing.
class InputManager {
public:
    using CellModelSet = std::map<int, Models::CellModel>;
    using CellViews = std::vector<Engine::Weak<CellLook>>;
    using Action = std::function<void()>;

    struct CorrectWord {
        CellViews selectedCellViewSet; ///< In the word's order.
        Models::WordModel currentWord;
        bool isTutorial = false;
        std::string playerId;
        Action callbackFunction; ///< Runs when the last cell's effect starts.
    };

    InputManager(Engine::Runtime& runtime, AudioManager& audio, DictionaryManager& dictionary,
                 Models::PlayerModel& mainPlayer);

    /// Starts a round on these cells, which must last until removeListenersAndCleanTimers.
    void setCellModelSet(CellModelSet& cells);
    /// Nothing is selected, and no boost runs.
    void prepareForFirstSelection(bool isTutorial);
    /// Ends the round, with its selection and whatever was still to follow.
    void removeListenersAndCleanTimers();

    /// Submits the selection. `then` runs once that is settled, unless the round ends first.
    void didFinishSelection(const std::string& playerId, bool fromHint = false, Action then = {});
    /// Shows and records an accepted word.
    void onCorrectWord(const CorrectWord& params);
    /// Gives another player's word its cells, and returns it for scoring. Outside the game scene it takes nothing.
    std::optional<Models::WordModel> onNewWordReceived(const Models::Replies::ReceivedWord& wordData, int colorCode);

private:
    void addListeners();
    void cellTouched(const Engine::Weak<CellLook>& target);
    void select(const Engine::Weak<CellLook>& view, const Round::Selection::Cell& cell);
    void clearSelection();
    void offerJump(const CorrectWord& word);
    void showWrongWord(Action then);
    void resetWrongCells();
    void playWordEffects(const CorrectWord& word);
    void playCellEffect(const Engine::Weak<CellLook>& view);

    [[nodiscard]] Models::CellModel* find(int cellId) const;
    [[nodiscard]] bool isMine(const Models::CellModel& cell) const;
    [[nodiscard]] bool isOpponents(const Models::CellModel& cell) const { return cell.ownerId && !isMine(cell); }
    [[nodiscard]] bool isWord(const Models::WordModel& word) const;
    [[nodiscard]] Models::WordModel currentWord(std::optional<std::string> owner) const;
    void paintSelection(Constants::Cell_Status freeCells, Constants::Cell_Status ownCells);
    void forSelectedViews(void (CellLook::*effect)());

    Engine::Runtime& runtime_;
    AudioManager& audio_;
    DictionaryManager& dictionary_;
    Models::PlayerModel& mainPlayer_;

    CellModelSet* cells_ = nullptr;
    bool isTutorial_ = false;
    int coefficient_ = 1;
    std::map<std::string, int> colorCodes_; ///< Of the opponents whose words have come.

    Round::Selection selectedCells_;
    CellViews selectedCellViewSet_;        ///< Of the same cells, in the same order.
    std::optional<Action> afterWrongWord_; ///< Present while the feedback runs.

    Engine::Scope round_;
    Engine::Scope selection_; ///< Ends whenever the selection changes.
};

} // namespace Managers
