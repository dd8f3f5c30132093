/*
 * Defines the record of colours, fonts and layout numbers that views read, with two small types it
 * is built from. Data::Themes::Theme1 fills the whole record in one go from the width and height
 * of a content area, so its lengths and ratios agree with one another only for that size. Another
 * size needs a newly built Theme, not a scaled one. The structs have no methods and check nothing,
 * so the relations between fields have to be kept by the code that fills them.
 */
#pragma once

#include "Data/ColorsAndFonts.h"

#include <array>
#include <chrono>

namespace Data {

/// One colour for each player; colour code or place n is at index n - 1.
using PlayerColors = std::array<Engine::Color, 5>;

/// Frames of a sheet, counted from 1, in the order in which they are shown.
struct SpriteSequence {
    // A view of text owned elsewhere. A string literal, as in Theme1, outlives any Theme.
    std::string_view name;
    // The array has five entries whatever the sequence. A shorter list would be padded with 0,
    // which is not a frame because counting starts at 1. A frame may come back: Theme1's blink is
    // 2, 1, 2, 1, 2.
    std::array<int, 5> frames;
    // Shared evenly, the 800 ms of Theme1's blink give each of its five frames 160 ms.
    std::chrono::milliseconds time; ///< Of all the frames together.
    int loopCount;
};

/// The colours, fonts and layout values that every view reads. The values are in Data/Themes/.
///
/// A Width, Height, Size, Diameter, Margin or Gap is in content units. A Ratio is a fraction of the content area or of
/// the enclosing frame; a YRatio counts from the top, "OnPhone" on tall screens and "OnTablet" on the others.
struct Theme {
    // Theme1 sets the fields by name, and C++20 accepts such names only in the order of
    // declaration, so moving a field here means moving its line there too. A new number that is
    // left out there can still compile and then becomes 0.
    int id;
    // This set and the two below are held by value, so a Theme does not depend on the lifetime of
    // the sets it was filled from.
    ColorsAndFonts::ColorSet colorSet;
    ColorsAndFonts::FontSet fontSet;
    ColorsAndFonts::FontSizeSet fontSizeSet;

    // Colour roles
    Engine::Color freeHintCellColor;
    Engine::Color fontCellColor;
    PlayerColors playersFontColors;
    Engine::Color metCorrectWordRectColor;
    Engine::Color wordScoreFontColor;
    Engine::Color gameSceneFontColor;
    Engine::Color dialogFontColor;
    Engine::Color disabledPlayerIndicatorNameFrameBGColor;
    Engine::Color disabledPlayerIndicatorNameLabelColor;
    Engine::Color disabledPlayerIndicatorOrderLableColor;
    Engine::Color tableBackgroundColor;
    Engine::Color resultViewTableHeaderColor;
    Engine::Color tableFontColor;
    Engine::Color waitingSceneFontColor;
    Engine::Color resultViewBGColor;
    Engine::Color resultViewFontColor;
    Engine::Color mainMenuSceneBackground;
    Engine::Color mainMenuSceneTitleBarBackground;
    Engine::Color progressBarBorder;
    Engine::Color progressBarInitialBarColor;
    Engine::Color friendTabBarOnTextColor;
    Engine::Color friendTabBarOffTextColor;
    Engine::Color friendListScrollViewBackgroundColor;
    Engine::Color moodOverlayBackGroundColor;
    Engine::Color profileCustomizableViewBackColor;
    Engine::Color profileFooterColor;
    Engine::Color profileVerticalFontColor;
    Engine::Color profileVerticalValueFontColor;
    Engine::Color dailyNotificationDescColor;
    Engine::Color lotteryScenePrimaryTextColor;
    Engine::Color lotterySceneSecondaryTextColor;
    Engine::Color profileIndicatorFontColor;
    Engine::Color profileAchievementsViewBackColor;
    Engine::Color Disabled_Player_Indicator_Color;
    // Keep the hues of this list and the next two in the same order. Place 3 is index 2 in each of
    // them, where Theme1 has dark lime for the background and the order label and pale lime for
    // the name.
    PlayerColors playerBackGroundColorOnWaitingScene;
    PlayerColors playersNameColorsOnWaitingScene;
    PlayerColors playerOrderLabelColorOnWaitingScene;

    // The whole screen and the overlays
    double screenMaxWidth;
    double screenMaxHeight;
    // A height in content units, not a ratio; Theme1 sets 540.
    double alertHeightThreshold;
    // A fraction of screenMaxWidth, not of the content width. In Theme1 it is 280 / 4000 = 0.07,
    // which stands for a frame 280 units wide.
    double overlayBackFrameWidthRatio;

    // The alert
    double alertButtonSize;
    double alertTextWidthRatio;
    double alertTitleYRatioOnPhone;
    double alertTitleYRatioOnTablet;
    double alertTextYRatioOnPhone;
    double alertTextYRatioOnTablet;
    double alertButtonYRatioOnPhone;
    double alertButtonYRatioOnTablet;

    // Widgets
    double dialogTextMargin;
    double tableComponentIconSizeRatio;
    double pointDiameter;
    double rankIndicatorRectWidth;
    double rankIndicatorRectHeight;
    double rankIndicatorRowHeight;
    double rankIndicatorRowMargin;
    double profileHorizontalItemDefaultFrameWidth;
    double profileHorizontalItemDefaultFrameHeight;
    double profileHorizontalItemIconSize;
    double profileHorizontalItemLabelFontSize;
    double profileHorizontalLabelGap;
    double profileHorizontalYOffSet;
    double profileVerticalItemWidth;
    double profileVerticalItemHeight;
    double profileVerticalItemLabelFontSize;
    double profileVerticalItemValueGap;
    double avatarWidthScale;
    double avatarHeightScale;
    double animatedAvatarWidthScale;
    double animatedAvatarHeightScale;
    // Theme1 gives 1.48 here, twice animatedAvatarWidthScale, while the two height scales are
    // equal at 0.74. A change to the avatar's scale has to be carried over to the sheet's, or the
    // proportion between them is lost.
    double animatedAvatarSheetWidthScale;
    double animatedAvatarSheetHeightScale;
    SpriteSequence blinkAnimation;
    // Theme1 divides a length by the content width to get this. On 320 by 711 units it is 72 / 320
    // = 0.225, so the image comes out 72 units wide.
    double playerIndicatorImageSizeRatio;
    double waitingSceneNameFrameWidth;
    double waitingSceneNameFrameHeight;

    // The game scene
    double cellSize;
    double cellMargin;
    double gameSceneHeaderHeight;
    double gameSceneFooterHeight;
    double gameSceneBoardFinalScale;
    double animatedWordFinalScale;
    double gameSceneButtonWidth;
    double gameSceneButtonHeight;
    double boostButtonHeight;
    double roundButtonDiameter;
    double roundButtonSideMargin;
    double gameSceneLabelFrameWidth;
    double gameSceneLabelFrameHeight;
    double gameSceneProfileBackGroundSize;
    double mentorSize;

    // The result views
    double resultViewWidth;
    double resultViewHeight;
    double resultViewFooterHeight;
    double resultViewRankImageSize;
    double topPartOfResultViewWidth;
    double topPartOfResultViewRowWidth;
    double topPartOfResultViewRowHight;
    double topPartOfResultViewRibbonWidth;
    double topPartOfResultViewRibbonHeight;
    double gameResultWordsViewHeightRatio;
    double gameResultWordsViewTitleWidth;
    double gameResultWordsViewTitleHeight;
    double gameResultWordsViewButtonWidth;
    double gameResultWordsViewButtonHeight;

    // The waiting scene
    double waitingSceneTitleWidth;
    double waitingSceneTitleHeight;
    double waitingSceneTitleYRatio;
    double waitingSceneButtonWidth;
    double waitingSceneButtonHeight;
    double waitingSceneButtonYRatio;
    // The free space on one side of a centred row of three places, as a fraction of the content
    // width. It depends on waitingSceneNameFrameWidth and playerIndicatorMargin, so changing
    // either without this value moves the row off centre.
    double waitingSceneLeftPaddingRatio;
    double playerIndicatorMargin;

    // The main menu and its header. The header's three "HeightRatio" values and its "RankWidthRatio" are lengths.
    double mainMenuScenePlayButtonWidth;
    double mainMenuScenePlayButtonHeight;
    double mainMenuSceneRankButtonSize;
    // Worked out from the middle of the content area, so it follows the width as well as the
    // height: 160 - 134 = 26 on 320 by 711 units, and 180 - 118 = 62 on 360 by 480.
    double mainMenuSceneButtonMargin;
    double mainMenuSceneTitleSize;
    double mainMenuSceneHeaderWidthRatio;
    double mainMenuSceneHeightRatio;
    double mainMenuSceneRankWidthRatio;
    double mainMenuSceneRankHeightRatio;
    double mainMenuSceneGoldIndicatorHeightRatio;
    double mainMenuSceneHeaderCoinSize;
    double mainMenuSceneHeaderPlusSize;

    // The mobile-number and name overlays
    double mobileOverlayTitleYRatioOnPhone;
    double mobileOverlayTitleYRatioOnTablet;
    double mobileOverlayButtonYRatioOnPhone;
    double mobileOverlayButtonYRatioOnTablet;
    double nameOverlayTitleYRatioOnPhone;
    double nameOverlayTitleYRatioOnTablet;
    double nameOverlayButtonYRatioOnPhone;
    double nameOverlayButtonYRatioOnTablet;
    // May be above 1, because it is measured against a part of the overlay's frame and not against
    // the content area.
    double nameOverlayTextFieldWidthRatio;
    double nameOverlayTextFieldHeightRatio;

    // The mood overlay
    double moodOverlayTitleWidth;
    double moodOverlayTitleHeight;
    double moodOverlayTitleYRatioOnPhone;
    double moodOverlayTitleYRatioOnTablet;
    double moodOverlayButtonYRatioOnPhone;
    double moodOverlayButtonYRatioOnTablet;
    // A length, unlike moodItemHeightRatio below. Theme1 derives it from the content height so
    // that the visible list ends in the middle of a row.
    double moodItemHeight;
    // A fraction of the overlay's 280-unit frame: on a content width of 320, 0.74 * 320 / 280 is
    // about 0.846.
    double moodItemWidthRatio;
    double moodItemHeightRatio;
    double moodIconSizeRatio;

    // The profile. The ratios of its three panels count from the header's lower edge.
    double profileSceneTitleWidth;
    double profileSceneTitleHeight;
    double profileSceneTitleYRatio;
    double profileSceneHeaderWidthRatio;
    double profileSceneHeaderYRatio;
    double profileAchievementsViewWidth;
    double profileAchievementsViewHeight;
    double profileAchievementViewYRatio;
    double profileCustomizableViewWidth;
    double profileCustomizableViewHeight;
    double profileCustomizableViewYRatio;
    double profileCustomizableViewIconMargin;
    double profileIndicatorSizeRatioInProfileView;
    double profileFooterViewWidth;
    double profileFooterViewHeight;
    // Smaller than the footer's place on the screen would suggest, since the distance down to the
    // header's lower edge has already been taken off.
    double profileFooterViewYRatio;
    double profileFooterButtonWidth;
    double profileFooterButtonHeight;
    double profileFooterButtonMargin;

    // Friends and rankings
    double friendSceneTabBarHeight;
    double friendSceneTabBarButtonSize;
    double friendSceneFirstTabbarViewWidth;
    double friendSceneFirstTabbarViewHeaderHeight;
    // What is left of the content height after the tab bar, this tab's header and a further 10
    // units. The other two list heights follow the same sum, so a taller header or bar must
    // shorten all three.
    double friendSceneFirstTabbarViewListHeight;
    double friendSceneSecondTabbarViewWidth;
    double friendSceneSecondTabbarViewHeaderHeight;
    double friendSceneSecondTabbarViewListHeight;
    double friendSceneSecondTabbarViewGap;
    double friendSceneThirdTabbarViewWidth;
    double friendSceneThirdTabbarViewHeaderHeight;
    double friendSceneThirdTabbarViewListHeight;
    double friendSceneSearch;
    double friendSceneSearchButtonWidth;
    double friendSceneSearchButtonHeight;
    double friendListRowWidth;
    double friendListRowHeight;
    double rankingSceneFirstTabbarViewWidth;
    double rankingSceneFirstTabbarViewHeaderHeight;

    // The invitation overlay
    double inviteOverlayTitleWidth;
    double inviteOverlayTitleHeight;
    double inviteOverlayButtonWidth;
    double inviteOverlayButtonHeight;
    double inviteOverlayHeightMargin;

    // Daily tasks
    double dailyTaskOverlayTitleWidth;
    double dailyTaskOverlayTitleHeight;
    double dailyTaskOverlayTitleYRatioOnPhone;
    double dailyTaskOverlayTitleYRatioOnTablet;
    double dailyTaskOverlayButtonYRatioOnPhone;
    double dailyTaskOverlayButtonYRatioOnTablet;
    double dailyTaskRowBackgroundWidth;
    double dailyTaskRowBackgroundHeight;
    double dailyTaskRewardBackgroundWidthRatio;
    double dailyTaskRewardBackgroundHeightRatio;
    double dailyTaskDescWidthRatio;
    double dailyTaskClaimButtonWidth;
    double dailyTaskClaimButtonHeight;
    double dailyTaskNotificationViewWidthRatio;
    double dailyTaskNotificationViewHeightRatio;

    // Lotteries
    double lotterySceneHeaderWidth;
    double lotterySceneHeaderHeight;
    double lotterySceneHeaderHeightRatio;
    double lotterySceneFooterWidth;
    double lotterySceneFooterHeight;
    double lotterySceneButtonWidth;
    double lotterySceneButtonHeight;
    double lotterySceneRowGap;
    double lotterySceneScrollerHeightRatio;
    // Marks the middle of the scroller, not its top: header height plus half the list height, over
    // the content height.
    double lotterySceneScrollerYRatio;
    double lotteryRowBackgroundWidth;
    double lotteryRowBackgroundHeight;
    // Theme1 takes 0.34 of the row's 308 units, about 104.7. The 308 is written out again there,
    // so a new lotteryRowBackgroundWidth does not reach this value by itself.
    double lotteryRowProgressBarSize;
    double lotteryTimerFrameWidth;
    double lotteryTimerFrameHeight;
};

} // namespace Data
