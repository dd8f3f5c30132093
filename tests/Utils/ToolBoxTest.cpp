/*
 * Checks the text, table, time and permission helpers of Utils::ToolBox. Time is a fake clock set
 * by hand where only a clock is needed. The text-fitting and permission tests use a Bench, since
 * one measures a real font and the other taps alerts on a device.
 */
#include "Support/UiTest.h"

#include "Engine/Display/Text.h"
#include "Models/PlayerModel.h"
#include "Models/Wire.h"
#include "Utils/ToolBox/StringTools.h"
#include "Utils/ToolBox/SystemTools.h"
#include "Utils/ToolBox/TableTools.h"
#include "Utils/ToolBox/TimeTools.h"

namespace Tests {
namespace {

using namespace testing;
using namespace Utils::ToolBox;

TEST(StringTools, WritesNumbersAndPunctuationInPersian) {
    EXPECT_EQ(convertEnglishNumberToPersian(1500), "۱۵۰۰");
    EXPECT_EQ(convertEnglishNumberToPersian(2147483647), "۲۱۴۷۴۸۳۶۴۷");
    EXPECT_EQ(convertEnglishNumberToPersian(-2.5), "-۲.۵");
    EXPECT_EQ(convertEnglishNumberToPersian("Ali علی 12,5?"), "Ali علی ۱۲،۵؟");
}

TEST(StringTools, CountsAndCutsInCharacters) {
    // The zero-width non-joiner counts as a character of its own: two letters, the non-joiner and
    // two letters make 5.
    EXPECT_EQ(StringTools::stringUTFLength("می\u200cشد"), 5);
    const struct {
        std::string_view text;
        int first, count;
        std::string_view expected;
    } cases[] = {{"سلامت", 2, 2, "لا"},
                 {"سلام", 1, 550, "سلام"},
                 {"سلام", 1, 0, ""},
                 {"سلام", 5, 1, ""},
                 {"سلام", -3, 1, "س"},
                 {"a🦉b", 2, 1, "🦉"},
                 {"a\xF0\x9F", 2, 3, "\xF0\x9F"}};
    // Positions count from 1. A count of 550 stops at the text's end, a start of -3 is taken as 1,
    // and a start of 5 in a four-letter word gives nothing. A cut-off emoji comes back as the
    // bytes it has.
    for (const auto& [text, first, count, expected] : cases)
        EXPECT_EQ(StringTools::utf8sub(text, first, count), expected) << text << ' ' << first << ' ' << count;
}

TEST(StringTools, ShrinksATextToAWidthButNotBelowSix) {
    Bench bench;
    auto& text = bench.stage.add<Engine::Text>({.text = "بازیکن خوشنام", .font = bench.ui.theme.fontSet.dinar});
    const double fullWidth = text.width();
    // At 80% of the width, 12 × 0.8 = 9.6, and the whole size below is expected.
    EXPECT_EQ(StringTools::fixedTextSize(text, 12, fullWidth * 0.8).fontSize(), 9);
    EXPECT_EQ(StringTools::fixedTextSize(text, 12, 1).fontSize(), 6);
    EXPECT_EQ(StringTools::fixedTextSize(text, 12, fullWidth).fontSize(), 12);
}

TEST(TableTools, AMissingFieldDoesNotShiftItsColumn) {
    using Player = Models::Wire::PlayerModel;
    const std::vector<Player> rows{{.score = 7}, {.name = "سارا", .score = 5}};
    const auto columns = TableTools::getTableColumnsData(rows, &Player::name, &Player::score);
    // cell() takes the column first: the first row has no name, so cell(0, 0) is empty, and its 7
    // still stands in row 0 of the score column.
    EXPECT_THAT((std::vector{columns.cell(0, 0), columns.cell(0, 1), columns.cell(1, 0), columns.cell(1, 1)}),
                ElementsAre("", "سارا", "7", "5"));
}

TEST(TimeTools, ReckonsARoundOnTheServersClock) {
    Engine::FakeClock clock;
    Models::PlayerModel player({}, Constants::Stores::Bazaar);
    const std::chrono::sys_seconds serverTime(clock.now() + 600s);
    TimeTools::calculateTimeDiff(player, clock, serverTime);
    clock.sinceEpoch += 100s;
    // The server runs 600 s ahead of the device. 100 s after the start, a round of 300 s has 200 s
    // left; without the stored difference it would come out 600 s too long.
    EXPECT_EQ(TimeTools::getRemianingTime(player, clock, serverTime, 300s), 200s);
}

TEST(TimeTools, WritesTheTimeLeftWithTheOffsetFromUtc) {
    Engine::FakeClock clock;
    EXPECT_EQ(TimeTools::getFormatedRemainingTimeText(clock, 90061s), "۱ روز و ۱ ساعت و ۱ دقیقه و ۱ ثانیه");
    clock.offset = 3h + 30min;
    // 90061 s is one day, one hour, one minute and one second, and the offset of 3:30 makes it
    // 4:31. For -4 h the sum is still negative, -0:30, and is written as zeros.
    EXPECT_EQ(TimeTools::getFormatedRemainingTimeText(clock, 90061s), "۱ روز و ۴ ساعت و ۳۱ دقیقه و ۱ ثانیه");
    EXPECT_EQ(TimeTools::getFormatedRemainingTimeText(clock, -4h), "۰ روز و ۰ ساعت و ۰ دقیقه و ۰ ثانیه");
}

TEST(SystemTools, ThePermissionFlowGoesOnOnceWhateverTheAnswer) {
    const std::string phoneState = "android.permission.READ_PHONE_STATE";
    const struct {
        int apiLevel;
        std::vector<std::string> granted;
        Engine::Dialogs::PermissionAnswer answer;
        int alerts;
    } cases[] = {{22, {}, {}, 0},
                 {23, {phoneState}, {}, 0},
                 {23, {}, {.grantedPermissions = {"Phone"}}, 1},
                 {23, {}, {.neverAskAgain = true}, 1},
                 {23, {}, {}, 2}};
    for (const auto& given : cases) {
        Bench bench;
        bench.device.system.reported.androidApiLevel = given.apiLevel;
        bench.device.system.reported.grantedPermissions = given.granted;
        bench.device.dialogs.permissionAnswer = given.answer;

        int continued = 0;
        SystemTools::checkPhonePermission(
            bench.runtime.services(), [&](auto alert) { bench.alerts.showAlertOverlay(std::move(alert)); },
            [&] { ++continued; });
        int alerts = 0;
        // Each pass lets one second go by, so that the next alert can open, then taps it away; the
        // count ends when none follows.
        for (bench.device.advance(1s); bench.device.find("firstButton"); bench.device.advance(1s), ++alerts) {
            EXPECT_EQ(continued, 0);
            bench.device.tap("firstButton");
        }
        EXPECT_EQ(alerts, given.alerts);
        EXPECT_EQ(continued, 1);
    }
}

} // namespace
} // namespace Tests
