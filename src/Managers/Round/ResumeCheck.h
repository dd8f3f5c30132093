#pragma once

#include "Libs/RelayboxLibrary.h"
#include "Managers/Round/State.h"

#include <deque>

namespace Managers::Round {

class Lobby;
class ScoreKeeper;

/// When the game comes back from the background or from a lost connection, asks the server how the round stands and
/// catches up with it.
class ResumeCheck {
public:
    enum class Question { None, Open, OpenAndVital, GivenUp };

    ResumeCheck(State& round, Lobby& lobby, ScoreKeeper& scores) : round_(round), lobby_(lobby), scores_(scores) {}

    /// The callback gets each answer that tells of a round that has ended.
    void begin(std::function<void(const Replies::GameGetInfo&)> onEnded);
    /// If a vital question is refused, the player is led back to the main menu.
    void ask(bool isVital);
    [[nodiscard]] Question question() const { return question_; }

private:
    struct Absence {
        std::chrono::seconds length;
        std::chrono::sys_seconds endedAt; ///< On the server's clock.
    };

    using Written = Libs::RelayboxLibrary::Written;

    void onResumed(const EventData::App_Resumed& event);
    void onRestored(int connection);
    void catchUp(const Replies::GameGetInfo& reply);
    void onFailure(const Replies::Error& error);

    State& round_;
    Lobby& lobby_;
    ScoreKeeper& scores_;
    std::function<void(const Replies::GameGetInfo&)> onEnded_;
    Question question_ = Question::None;
    std::optional<Absence> absence_; ///< Not yet taken off the clock.
    std::deque<Written> questions_;  ///< Written and not yet answered, in order.
};

} // namespace Managers::Round
