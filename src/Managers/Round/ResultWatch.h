#pragma once

#include "Managers/Round/State.h"

namespace Managers::Round {

class ResumeCheck;

/// Sees to it that the wait for a result ends. The result is published once, and a connection that has died unnoticed
/// swallows it; the server's record of the ended round then stands in for it.
class ResultWatch {
public:
    using Finish = std::function<void(const Replies::GameResult&)>;

    ResultWatch(State& round, ResumeCheck& resume) : round_(round), resume_(resume) {}

    void begin(Finish finish);
    /// The true result, which alone tells the earnings, is given a while longer.
    void onEnded(const Replies::GameGetInfo& record);

private:
    void onTimeUp();
    void inquire();
    void stop();

    State& round_;
    ResumeCheck& resume_;
    Finish finish_;
    Engine::Handle inquiries_;
    Engine::Handle lastResort_;
};

} // namespace Managers::Round
