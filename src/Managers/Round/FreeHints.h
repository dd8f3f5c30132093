#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {

/// Helps a player who has stopped: by shaking the hint booster's key, or else with a free hint near what is in view.
class FreeHints {
public:
    explicit FreeHints(State& round) : round_(round) {}

    void begin();
    /// A word has taken its cells, the player's or another's.
    void onWord(const Models::WordModel& word);
    /// The player has asked for a paid hint: no free one is shown until he touches a cell again.
    void cancelBoostHintTimer();
    /// Shakes the hint booster's key until the player does something, in the place of a shake that runs.
    void animateHintButton();

private:
    void onScrolled(Models::CellIndexes topLeft);
    void onCellTouched();
    void setTopLeftCell(Models::CellIndexes indexes);
    void stopTimers();
    [[nodiscard]] bool shouldShake() const;
    void requestHintWithTimer();
    void showHint(const Replies::GameGetHint& reply);

    State& round_;
    Engine::Handle hintTimer_;
    Engine::Handle shakeTimer_;
    std::vector<int> hintedCellIds_;
    bool isCancelled_ = false; ///< The player has asked for a paid hint, so a free one on its way is not shown.
};

} // namespace Managers::Round
