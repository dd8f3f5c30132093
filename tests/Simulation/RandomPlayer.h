#pragma once

#include "Simulation/Rig.h"

namespace Simulation {

/// Uses the phone as a player might, and as none would. Each deed takes some time.
class RandomPlayer {
public:
    explicit RandomPlayer(Rig& rig) : rig_(rig), client_(rig.client), dice_(rig.dice) {}

    /// Told of the ids under the finger's first place, at the moment when the finger is lifted.
    std::function<void(const std::vector<std::string>& ids)> onRelease;

    void doAnything();
    /// What a player does who wants to get through whatever is on the screen to the profile, without a restart unless
    /// nothing else leads on.
    void headForProfile();

private:
    /// False if the screen has no task to offer: a pointer to follow, a field to fill in or a word to find.
    bool doTheTask();
    bool playWord();
    bool fillInField();
    [[nodiscard]] std::string fittingText(std::string_view fieldId);

    void tapAnyControl();
    bool tap(std::string_view id);
    void touch(Engine::Point from, Engine::Point to, Engine::Duration held = {});
    [[nodiscard]] Engine::Point anywhere();
    void useKeys();
    void goAway();
    bool wantsToRestart();
    [[nodiscard]] bool isAtSpentCodeEntry() const;
    void restart();

    Rig& rig_;
    Tests::Client& client_;
    Dice& dice_;
    std::map<std::string, int> tried_; ///< By the screen and the control.
    std::string sentCode_;             ///< The last verification code that the server sent.
    std::string_view scene_;
    Engine::Duration arrivedAt_{};
};

} // namespace Simulation
