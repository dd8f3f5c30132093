#pragma once

#include <chrono>
#include <string>

namespace Engine {
class Clock;
}
namespace Models {
struct PlayerModel;
}

/// The server's clock as the device can know it, and the time that is left of things.
namespace Utils::ToolBox::TimeTools {

/// Sets the player's `timeDelta` from the server's time at this moment.
void calculateTimeDiff(Models::PlayerModel& player, const Engine::Clock& clock, std::chrono::sys_seconds serverTime);
std::chrono::sys_seconds serverNow(const Models::PlayerModel& player, const Engine::Clock& clock);
/// Negative once the time is over. The start is on the server's clock.
std::chrono::seconds getRemianingTime(const Models::PlayerModel& player, const Engine::Clock& clock,
                                      std::chrono::sys_seconds startTime, std::chrono::seconds duration);
/// Days, hours, minutes and seconds in words. The offset from UTC is added first: the server's end times may rely on
/// it.
std::string getFormatedRemainingTimeText(const Engine::Clock& clock, std::chrono::seconds remaining);
std::chrono::seconds timezone(const Engine::Clock& clock);

} // namespace Utils::ToolBox::TimeTools
