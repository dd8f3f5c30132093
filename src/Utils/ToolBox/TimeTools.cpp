/*
 * Keeps the server's time on the device as an offset, `timeDelta`, which is added to the device
 * clock at each reading, and turns a span of seconds into Persian words. `calculateTimeDiff` comes
 * first, since the other calculations rest on that offset.
 */
#include "Utils/ToolBox/TimeTools.h"

#include "Engine/Services/Clock.h"
#include "Models/PlayerModel.h"
#include "Utils/ToolBox/StringTools.h"

#include <algorithm>

namespace Utils::ToolBox::TimeTools {

using namespace std::chrono;

void calculateTimeDiff(Models::PlayerModel& player, const Engine::Clock& clock, sys_seconds serverTime) {
    // With the server at 1060 s and the device at 1000 s the offset is 60 s.
    player.timeDelta = serverTime.time_since_epoch() - clock.now();
}

sys_seconds serverNow(const Models::PlayerModel& player, const Engine::Clock& clock) {
    return sys_seconds(clock.now() + player.timeDelta);
}

seconds getRemianingTime(const Models::PlayerModel& player, const Engine::Clock& clock, sys_seconds startTime,
                         seconds duration) {
    return duration - (serverNow(player, clock) - startTime);
}

std::string getFormatedRemainingTimeText(const Engine::Clock& clock, seconds remaining) {
    // A sum below zero reads as zero in all four places. With no UTC offset, 90061 s read as 1
    // day, 1 hour, 1 minute and 1 second.
    const seconds total = std::max(remaining + timezone(clock), 0s);
    const days wholeDays = floor<days>(total);
    const hh_mm_ss rest(total - wholeDays);
    return convertEnglishNumberToPersian(
        std::to_string(wholeDays.count()) + " روز و " + std::to_string(rest.hours().count()) + " ساعت و " +
        std::to_string(rest.minutes().count()) + " دقیقه و " + std::to_string(rest.seconds().count()) + " ثانیه");
}

seconds timezone(const Engine::Clock& clock) {
    return clock.utcOffset();
}

} // namespace Utils::ToolBox::TimeTools
