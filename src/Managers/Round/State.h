#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Managers/InputManager.h"
#include "Managers/Round/Needs.h"
#include "Models/GameModel.h"
#include "Models/InGameRankModel.h"
#include "Models/PlayerModel.h"
#include "Models/Requests.h"

namespace Managers::Round {

inline constexpr const char* unexpectedErrorText = "خطای غیر منتظره رخ داده است.";

/// The one current round, and the few steps that all who work on it share. Between rounds it is empty.
class State : public Needs {
public:
    explicit State(const Needs& needs) : Needs(needs), scope(needs.runtime) {}

    /// Requires a playable snapshot, and that the round before has been closed.
    void open(const Replies::GameSnapshot& snapshot, bool isTutorialRound);
    void close();
    [[nodiscard]] bool exists() const { return game != nullptr; }
    [[nodiscard]] std::string channel() const;

    /// The word of those letters that are on the board, with no owner and no boost.
    [[nodiscard]] Models::WordModel wordOf(const std::optional<Wire::WordModel>& hint) const;
    /// Gives the cells of a paid hint to the player, and has the board play it as found.
    void playPaidHint(Models::WordModel word);
    /// Takes over the gold that the server tells, if it does. This needs no round.
    void setGold(std::optional<int> gold);
    /// Tells the player why something cannot be bought.
    void warn(std::string reason) const;

    std::shared_ptr<Models::GameModel> game;
    std::shared_ptr<Models::InGameRankModel> rankModel;
    InputManager::CellModelSet cells;
    Requests::TopLeftLetterData topLeftLetterData;
    bool isTutorial = false;
    /// Owns the round's timers, listeners and offers. Its lifetime is the round's.
    Engine::Scope scope;
};

/// The ids of a word's cells in order, by which a word on the board is known.
std::vector<int> pathOf(const Models::WordModel& word);

} // namespace Managers::Round
