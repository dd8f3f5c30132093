#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {

class Lobby;

/// When the game comes back from the background, asks the server how the round stands and catches up with it.
class ResumeCheck {
public:
    ResumeCheck(State& round, Lobby& lobby) : round_(round), lobby_(lobby) {}

    void begin();

private:
    struct Absence {
        std::chrono::seconds length;
        std::chrono::sys_seconds endedAt; ///< On the server's clock.
    };

    void onResumed(const EventData::App_Resumed& event);
    void catchUp(const Replies::GameGetInfo& reply, Absence absence);
    void onFailure(const Replies::Error& error);

    State& round_;
    Lobby& lobby_;
    std::optional<Absence> unanswered_;
};

} // namespace Managers::Round
