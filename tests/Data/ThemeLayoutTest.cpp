/*
 * Builds the theme for three screen shapes and compares its layout values with the width given, so
 * a value that suits one shape but overflows another is caught. The size streamed into a failure
 * tells which screen it was.
 */
#include "Data/Themes/Theme1.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

// The content areas of a 9:16, a 3:4 and a 2:3 screen.
constexpr struct {
    double width;
    double height;
} screens[] = {{320, 568}, {360, 480}, {320, 480}};

TEST(ThemeLayout, TheResultsTopPartHoldsItsRowsAndRibbon) {
    for (const auto& [width, height] : screens) {
        const Data::Theme theme = Data::Themes::Theme1(width, height);
        EXPECT_LE(theme.topPartOfResultViewWidth, width) << width << "x" << height;
        EXPECT_LE(theme.topPartOfResultViewRowWidth, theme.topPartOfResultViewWidth);
        EXPECT_LE(theme.topPartOfResultViewRibbonWidth, theme.topPartOfResultViewWidth);
    }
}

TEST(ThemeLayout, ARowOfThreePlacesFitsBetweenTwoEqualMargins) {
    for (const auto& [width, height] : screens) {
        const Data::Theme theme = Data::Themes::Theme1(width, height);
        const double left = theme.waitingSceneLeftPaddingRatio * width;
        // Three frames have two gaps between them. What the width leaves after the left padding
        // and this row must equal that padding again, within rounding.
        const double row = 3 * theme.waitingSceneNameFrameWidth + 2 * theme.playerIndicatorMargin;
        EXPECT_GT(left, 0) << width << "x" << height;
        EXPECT_NEAR(width - left - row, left, 1e-9) << width << "x" << height;
    }
}

} // namespace
} // namespace Tests
