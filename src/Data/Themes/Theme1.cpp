/*
 * Builds a complete Theme from the width and height of the content area. Fixed lengths are plain
 * numbers, lengths that grow with the screen go through byHeight, and lengths that the Theme holds
 * as ratios are divided by the width, the height or an enclosing frame on the way in. The
 * constants at the top tie together fields that have to agree, and a few locals do the same for
 * sums that depend on the height. Nothing is kept between calls, so a new content size takes a new
 * call.
 */
#include "Data/Themes/Theme1.h"

#include <algorithm>
#include <cmath>

namespace Data::Themes {
namespace {

using Engine::Color;

// Blue, rose, lime, lilac and sand, as the opponents' tiles in Assets/Art/common/palette.mjs.
constexpr PlayerColors palePlayerColors{Color::hex(0xb5d4ff), Color::hex(0xffbccd), Color::hex(0xd3eea0),
                                        Color::hex(0xdbc6ff), Color::hex(0xf7e3b5)};
// The same hues in the same order as the pale list, so that one index gives a matching pair: index
// 0 is pale blue 0xb5d4ff for a name on the waiting scene and dark blue 0x173f7a behind it.
// Reordering one list alone would put a name on another player's hue.
constexpr PlayerColors darkPlayerColors{Color::hex(0x173f7a), Color::hex(0x7d1c3c), Color::hex(0x33520c),
                                        Color::hex(0x46228a), Color::hex(0x634108)};

// Serves as both screen maxima and as the divisor of overlayBackFrameWidthRatio. Because it is
// used on both sides, the frame stays 280 units wide when this number changes: 280 / 4000 * 4000 =
// 280.
constexpr double dimSize = 4000;
// Also the base of two ratios inside overlays, nameOverlayTextFieldWidthRatio and
// moodItemWidthRatio. Both divide by it, so a wider frame lowers the ratios and leaves the text
// field and the mood rows at the same width in units.
constexpr double overlayFrameWidth = 280;
// Shared with the name overlay, whose text field is to be as wide as the prompt. On a content
// width of 320 the prompt takes 0.76 * 320 = 243.2 units; the field's ratio counts from 0.8 * 280
// = 224 units, which gives about 1.086. The 0.76 of topPartOfResultViewRowWidth is a separate
// number and does not follow this one.
constexpr double alertTextWidthRatio = 0.76;
// Goes out as alertHeightThreshold and also picks the number of mood rows. The comparison there is
// strict: at 540 the list still shows 5.5 rows of 0.45 * 540 / 5.5, about 44.2 units, while just
// above it shows 6.5 rows of about 37.4. At 711 a row is back to about 49.2.
constexpr double tallAbove = 540; // The least height on which the longer ranking tables fit.
// Width and height of the title ribbon on the result, waiting, mood, profile, invitation and daily
// task views. A change here resizes all of them together.
constexpr double ribbonWidth = 220;
constexpr double ribbonHeight = 46;
// Both the width of a name frame and a term of the waiting row's padding. Three places and two
// gaps take 3 * 84 + 2 * 10 = 272 units; on a width of 320 that leaves 48, so the padding is 24 on
// each side and the ratio 24 / 320 = 0.075.
constexpr double placeWidth = 84;
// Counted twice in that sum, as three places have two gaps between them. The padding turns
// negative once the content is narrower than the 272 units of the row.
constexpr double placeMargin = 10;
// Taken off the content height, with tabHeaderHeight, to size the lists of the friends scene, so
// the lists give way when either grows.
constexpr double tabBarHeight = 56;
constexpr double tabHeaderHeight = 50;
// Enters both the height of the lottery list and the position of its middle, which keeps the list
// directly below the header.
constexpr double lotteryHeaderHeight = 60;
// Shortens the lottery list from below. It moves the middle of the list up by half of any
// increase.
constexpr double lotteryFooterHeight = 76;

} // namespace

// Both arguments are in content units and must be above zero, since ratios are formed by dividing
// by each of them. A height of 136 or less leaves no room for the lottery list, and one of 116 or
// less none for the friends lists. The result is returned by value and holds no reference to the
// arguments.
Theme Theme1(double width, double height) {
    // A value that grows from the first on a 3:4 screen to the second on a 9:20 one.
    const auto byHeight = [tallness = std::clamp((height - 480) / (711 - 480), 0.0, 1.0)](double low, double tall) {
        // The clamp holds tallness between 0 and 1, so heights below 480 get the first value and
        // heights above 711 the second, with no extrapolation. At 595.5, halfway, byHeight(82,
        // 130) gives 106. The first value may be the larger one: byHeight(0.68, 0.56) gives 0.62
        // there and shrinks as the screen grows.
        return std::lerp(low, tall, tallness);
    };
    // A short name for reading single colours below; the Theme still receives its own copy of the
    // set.
    const ColorsAndFonts::ColorSet& colors = ColorsAndFonts::colorSet;
    // Needed twice: for the header's own ratio and for the footer panel, whose ratio counts from
    // the header's lower edge. At a height of 711 the footer's offset is 711 - 60 - 130 - 25 =
    // 496. Adding the 130 and the 25 back gives 651, which is 60 units above the bottom.
    const double profileHeaderY = byHeight(82, 130);
    // At a height of 711 this is 711 - 50 - 56 = 605, and the three lists take 595 of it after
    // their own 10 units are taken off.
    const double tabListHeight = height - tabHeaderHeight - tabBarHeight;
    // The list fills all that header and footer leave. At a height of 711 that is 711 - 60 - 76 =
    // 575, a ratio of about 0.809, with its middle at (60 + 287.5) / 711, about 0.489.
    const double lotteryListHeight = height - lotteryHeaderHeight - lotteryFooterHeight;

    // Where a length is fixed but its field is a ratio, the division cancels the screen size: 84 /
    // height keeps the name field 84 units tall, and 56 / height does the same for the daily task
    // notification. Plain ratios such as 0.51 or 0.83 grow with the screen instead. Check which
    // kind a field is before changing its number, because a bare length in a ratio field would be
    // scaled by the content size again. The header's fields named as ratios but holding lengths,
    // such as 50 and 76, are the exception.
    return {
        .id = 1,
        .colorSet = colors,
        .fontSet = ColorsAndFonts::fontSet,
        .fontSizeSet = ColorsAndFonts::fontSizeSet,

        // Colour roles
        .freeHintCellColor = colors.pistachiosGreen,
        .fontCellColor = colors.white,
        .playersFontColors = darkPlayerColors,
        .metCorrectWordRectColor = colors.Cf5b400,
        .wordScoreFontColor = colors.white,
        .gameSceneFontColor = colors.white,
        .dialogFontColor = colors.violet2b324e,
        .disabledPlayerIndicatorNameFrameBGColor = colors.invisible,
        .disabledPlayerIndicatorNameLabelColor = colors.gray,
        .disabledPlayerIndicatorOrderLableColor = colors.gray,
        .tableBackgroundColor = colors.violet2b324e,
        .resultViewTableHeaderColor = colors.violet252b45,
        .tableFontColor = colors.Cfef8bc,
        .waitingSceneFontColor = colors.Cfef8bc,
        .resultViewBGColor = colors.C191d2c,
        .resultViewFontColor = colors.white,
        .mainMenuSceneBackground = colors.violet252b45,
        .mainMenuSceneTitleBarBackground = colors.violet2b324e,
        .progressBarBorder = colors.C672b00,
        .progressBarInitialBarColor = colors.green,
        .friendTabBarOnTextColor = colors.Cf5d482,
        .friendTabBarOffTextColor = colors.C733200,
        .friendListScrollViewBackgroundColor = colors.violet2b324e,
        .moodOverlayBackGroundColor = colors.violet202336,
        .profileCustomizableViewBackColor = colors.violet252b45,
        .profileFooterColor = colors.violet252b45,
        .profileVerticalFontColor = colors.white,
        .profileVerticalValueFontColor = colors.white,
        .dailyNotificationDescColor = colors.white,
        .lotteryScenePrimaryTextColor = colors.C4e2b05,
        .lotterySceneSecondaryTextColor = colors.Cf7d15c,
        .profileIndicatorFontColor = colors.white,
        .profileAchievementsViewBackColor = colors.violet252b45,
        .Disabled_Player_Indicator_Color = colors.gray,
        .playerBackGroundColorOnWaitingScene = darkPlayerColors,
        .playersNameColorsOnWaitingScene = palePlayerColors,
        .playerOrderLabelColorOnWaitingScene = darkPlayerColors,

        // The whole screen and the overlays
        .screenMaxWidth = dimSize,
        .screenMaxHeight = dimSize,
        .alertHeightThreshold = tallAbove,
        .overlayBackFrameWidthRatio = overlayFrameWidth / dimSize,

        // The alert
        .alertButtonSize = 64,
        .alertTextWidthRatio = alertTextWidthRatio,
        .alertTitleYRatioOnPhone = 0.255,
        .alertTitleYRatioOnTablet = 0.255,
        .alertTextYRatioOnPhone = 0.33,
        .alertTextYRatioOnTablet = 0.31,
        .alertButtonYRatioOnPhone = 0.66,
        .alertButtonYRatioOnTablet = 0.655,

        // Widgets
        .dialogTextMargin = 34,
        .tableComponentIconSizeRatio = 0.5,
        .pointDiameter = 11,
        .rankIndicatorRectWidth = 136,
        .rankIndicatorRectHeight = 72,
        .rankIndicatorRowHeight = 22,
        .rankIndicatorRowMargin = 15,
        .profileHorizontalItemDefaultFrameWidth = 164,
        .profileHorizontalItemDefaultFrameHeight = byHeight(32, 40),
        .profileHorizontalItemIconSize = byHeight(22, 26),
        .profileHorizontalItemLabelFontSize = 17,
        .profileHorizontalLabelGap = 10,
        .profileHorizontalYOffSet = 0,
        .profileVerticalItemWidth = 132,
        .profileVerticalItemHeight = byHeight(84, 110),
        .profileVerticalItemLabelFontSize = 15,
        .profileVerticalItemValueGap = 0,
        .avatarWidthScale = 0.74,
        .avatarHeightScale = 0.74,
        .animatedAvatarWidthScale = 0.74,
        .animatedAvatarHeightScale = 0.74,
        .animatedAvatarSheetWidthScale = 1.48,
        .animatedAvatarSheetHeightScale = 0.74,
        .blinkAnimation = {.name = "blink",
                           .frames = {2, 1, 2, 1, 2},
                           .time = std::chrono::milliseconds(800),
                           .loopCount = 1},
        .playerIndicatorImageSizeRatio = byHeight(52, 72) / width,
        .waitingSceneNameFrameWidth = placeWidth,
        .waitingSceneNameFrameHeight = 26,

        // The game scene
        .cellSize = 50,
        .cellMargin = 6,
        .gameSceneHeaderHeight = 90,
        .gameSceneFooterHeight = 78,
        .gameSceneBoardFinalScale = 0.8,
        .animatedWordFinalScale = 1.8,
        .gameSceneButtonWidth = 74,
        .gameSceneButtonHeight = 44,
        .boostButtonHeight = 44,
        .roundButtonDiameter = 74,
        .roundButtonSideMargin = 14,
        .gameSceneLabelFrameWidth = 76,
        .gameSceneLabelFrameHeight = 23,
        .gameSceneProfileBackGroundSize = 64,
        .mentorSize = 140,

        // The result views
        .resultViewWidth = width,
        .resultViewHeight = height,
        .resultViewFooterHeight = 0.075 * height,
        .resultViewRankImageSize = byHeight(22, 32),
        .topPartOfResultViewWidth = width,
        .topPartOfResultViewRowWidth = 0.76 * width,
        .topPartOfResultViewRowHight = byHeight(26, 46),
        .topPartOfResultViewRibbonWidth = ribbonWidth,
        .topPartOfResultViewRibbonHeight = ribbonHeight,
        .gameResultWordsViewHeightRatio = 0.51,
        .gameResultWordsViewTitleWidth = ribbonWidth,
        .gameResultWordsViewTitleHeight = ribbonHeight,
        .gameResultWordsViewButtonWidth = 85,
        .gameResultWordsViewButtonHeight = 49,

        // The waiting scene
        .waitingSceneTitleWidth = ribbonWidth,
        .waitingSceneTitleHeight = ribbonHeight,
        .waitingSceneTitleYRatio = 0.14,
        .waitingSceneButtonWidth = 110,
        .waitingSceneButtonHeight = 44,
        .waitingSceneButtonYRatio = 0.83,
        // A row of three places, centred.
        .waitingSceneLeftPaddingRatio = (1 - (3 * placeWidth + 2 * placeMargin) / width) / 2,
        .playerIndicatorMargin = placeMargin,

        // The main menu and its header
        .mainMenuScenePlayButtonWidth = byHeight(150, 172),
        .mainMenuScenePlayButtonHeight = byHeight(150, 172),
        .mainMenuSceneRankButtonSize = byHeight(58, 64),
        .mainMenuSceneButtonMargin = width / 2 - byHeight(118, 134),
        .mainMenuSceneTitleSize = 20,
        .mainMenuSceneHeaderWidthRatio = 1,
        .mainMenuSceneHeightRatio = 50,
        .mainMenuSceneRankWidthRatio = 76,
        .mainMenuSceneRankHeightRatio = 18,
        .mainMenuSceneGoldIndicatorHeightRatio = 26,
        .mainMenuSceneHeaderCoinSize = 30,
        .mainMenuSceneHeaderPlusSize = 18,

        // The mobile-number and name overlays
        .mobileOverlayTitleYRatioOnPhone = 0.145,
        .mobileOverlayTitleYRatioOnTablet = 0.255,
        .mobileOverlayButtonYRatioOnPhone = 0.54,
        .mobileOverlayButtonYRatioOnTablet = 0.64,
        .nameOverlayTitleYRatioOnPhone = 0.255,
        .nameOverlayTitleYRatioOnTablet = 0.255,
        .nameOverlayButtonYRatioOnPhone = 0.64,
        .nameOverlayButtonYRatioOnTablet = 0.64,
        .nameOverlayTextFieldWidthRatio = alertTextWidthRatio * width / (0.8 * overlayFrameWidth), // As its prompt.
        .nameOverlayTextFieldHeightRatio = 84 / height,

        // The mood overlay
        .moodOverlayTitleWidth = ribbonWidth,
        .moodOverlayTitleHeight = ribbonHeight,
        .moodOverlayTitleYRatioOnPhone = 0.12,
        .moodOverlayTitleYRatioOnTablet = 0.12,
        .moodOverlayButtonYRatioOnPhone = 0.735,
        .moodOverlayButtonYRatioOnTablet = 0.735,
        .moodItemHeight = 0.45 * height / (height > tallAbove ? 6.5 : 5.5), // Half a row shows that the list goes on.
        .moodItemWidthRatio = 0.74 * width / overlayFrameWidth,
        .moodItemHeightRatio = 0.45,
        .moodIconSizeRatio = 0.72,

        // The profile
        .profileSceneTitleWidth = ribbonWidth,
        .profileSceneTitleHeight = ribbonHeight,
        .profileSceneTitleYRatio = byHeight(30, 60) / height,
        .profileSceneHeaderWidthRatio = 1,
        .profileSceneHeaderYRatio = profileHeaderY / height,
        .profileAchievementsViewWidth = 280,
        .profileAchievementsViewHeight = byHeight(188, 250),
        .profileAchievementViewYRatio = byHeight(218, 322) / height,
        .profileCustomizableViewWidth = 284,
        .profileCustomizableViewHeight = byHeight(144, 192),
        .profileCustomizableViewYRatio = byHeight(76, 114) / height,
        .profileCustomizableViewIconMargin = 2,
        .profileIndicatorSizeRatioInProfileView = byHeight(0.68, 0.56),
        .profileFooterViewWidth = 284,
        .profileFooterViewHeight = 56,
        .profileFooterViewYRatio = (height - byHeight(38, 60) - profileHeaderY - 25) / height,
        .profileFooterButtonWidth = 85,
        .profileFooterButtonHeight = 50,
        .profileFooterButtonMargin = 24,

        // Friends and rankings
        .friendSceneTabBarHeight = tabBarHeight,
        .friendSceneTabBarButtonSize = 28,
        .friendSceneFirstTabbarViewWidth = width,
        .friendSceneFirstTabbarViewHeaderHeight = tabHeaderHeight,
        .friendSceneFirstTabbarViewListHeight = tabListHeight - 10,
        .friendSceneSecondTabbarViewWidth = width,
        .friendSceneSecondTabbarViewHeaderHeight = tabHeaderHeight,
        .friendSceneSecondTabbarViewListHeight = tabListHeight - 10,
        .friendSceneSecondTabbarViewGap = 6,
        .friendSceneThirdTabbarViewWidth = width,
        .friendSceneThirdTabbarViewHeaderHeight = tabHeaderHeight,
        .friendSceneThirdTabbarViewListHeight = tabListHeight - 10,
        .friendSceneSearch = 150,
        .friendSceneSearchButtonWidth = 44,
        .friendSceneSearchButtonHeight = 40,
        .friendListRowWidth = 0.9 * width,
        .friendListRowHeight = 51,
        .rankingSceneFirstTabbarViewWidth = width,
        .rankingSceneFirstTabbarViewHeaderHeight = tabHeaderHeight,

        // The invitation overlay
        .inviteOverlayTitleWidth = ribbonWidth,
        .inviteOverlayTitleHeight = ribbonHeight,
        .inviteOverlayButtonWidth = 112,
        .inviteOverlayButtonHeight = byHeight(34, 46),
        .inviteOverlayHeightMargin = byHeight(3, 14),

        // Daily tasks
        .dailyTaskOverlayTitleWidth = ribbonWidth,
        .dailyTaskOverlayTitleHeight = ribbonHeight,
        .dailyTaskOverlayTitleYRatioOnPhone = 0.195,
        .dailyTaskOverlayTitleYRatioOnTablet = 0.19,
        .dailyTaskOverlayButtonYRatioOnPhone = 0.825,
        .dailyTaskOverlayButtonYRatioOnTablet = 0.825,
        .dailyTaskRowBackgroundWidth = 272,
        .dailyTaskRowBackgroundHeight = byHeight(80, 108),
        .dailyTaskRewardBackgroundWidthRatio = 0.22,
        .dailyTaskRewardBackgroundHeightRatio = byHeight(0.48, 0.42),
        .dailyTaskDescWidthRatio = 0.46,
        .dailyTaskClaimButtonWidth = 60,
        .dailyTaskClaimButtonHeight = byHeight(23, 27),
        .dailyTaskNotificationViewWidthRatio = 0.96,
        .dailyTaskNotificationViewHeightRatio = 56 / height,

        // Lotteries
        .lotterySceneHeaderWidth = width,
        .lotterySceneHeaderHeight = lotteryHeaderHeight,
        .lotterySceneHeaderHeightRatio = 0.9,
        .lotterySceneFooterWidth = width,
        .lotterySceneFooterHeight = lotteryFooterHeight,
        .lotterySceneButtonWidth = 44,
        .lotterySceneButtonHeight = 40,
        .lotterySceneRowGap = 12,
        .lotterySceneScrollerHeightRatio = lotteryListHeight / height,
        .lotterySceneScrollerYRatio = (lotteryHeaderHeight + lotteryListHeight / 2) / height,
        .lotteryRowBackgroundWidth = 308,
        .lotteryRowBackgroundHeight = 120,
        .lotteryRowProgressBarSize = 0.34 * 308,
        .lotteryTimerFrameWidth = 240,
        .lotteryTimerFrameHeight = 52,
    };
}

} // namespace Data::Themes
