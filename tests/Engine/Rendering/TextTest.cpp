/*
 * Lays out Persian, Latin, Cyrillic and broken text in one font and checks joining, direction,
 * wrapping, cutting and borrowed glyphs. Some checks compare the sizes that a Text reports, others
 * look for where it has left ink on the screen. As show() clears the stage each time, tests take
 * what they need from one text before they show the next, and ink() sees only the latest.
 */
#include "Engine/Display/Text.h"

#include "Data/ColorsAndFonts.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

struct TextTest : Tests::EngineTest {
    /// Alone on the screen.
    Text& show(Text::Params params) {
        stage.removeChildren();
        // Font, size and place are overwritten whatever the caller gave; wrapping, alignment and
        // limits are kept.
        params.font = Data::ColorsAndFonts::lalezar;
        params.size = 20;
        params.at = {160, 200};
        return stage.add<Text>(params);
    }

    /// The box around what is painted between two heights.
    Box ink(double top = 100, double bottom = 300) {
        // Stays empty until the first inked point, so the box grows from there and not from the
        // corner of the screen. If nothing is painted the result is a default box.
        std::optional<Box> all;
        for (Point point{0, top}; point.y < bottom; ++point.y) {
            for (point.x = 0; point.x < 320; ++point.x) {
                if (device.colorAt(point).red > 0.5)
                    all = all.value_or(Box::at(point, {})).united(Box::at(point, {1, 1}));
            }
        }
        return all.value_or(Box());
    }
};

TEST_F(TextTest, PersianLettersJoinExceptAcrossANonJoiner) {
    // The non-joiner keeps the letters in their separate forms, so three take three times the
    // width of one. Joined, they draw together and come out at least a tenth narrower.
    const double apart = show({"س\u200cس\u200cس"}).width();
    EXPECT_NEAR(apart, 3 * show({"س"}).width(), 1);
    EXPECT_LT(show({"سسس"}).width(), 0.9 * apart);
}

TEST_F(TextTest, TextWithAPersianLetterRunsFromTheRightEvenIfItStartsWithALatinOne) {
    // Only the first letter reaches this high above the line.
    show({"l سسسسس"});
    // The inner call finds the top of the whole text and the outer one scans just the two units
    // below it, where only the tall letter has ink. Right of the centre at 160 means that the line
    // starts from the right.
    EXPECT_GT(ink(0, ink().top + 2).left, 170);
    show({"l sssss"});
    EXPECT_LT(ink(0, ink().top + 2).right, 150);
}

TEST_F(TextTest, WrappedLinesStayWithinTheirWidthOnTheSideAskedFor) {
    const double line = show({"یک"}).height();
    const Text& text =
        show({.text = "دوست داری این کلمه رو مال خودت کنی\nبله", .wrapWidth = 200, .align = Align::Right});
    // The sentence wraps into two lines and the line break adds a third.
    EXPECT_NEAR(text.height(), 3 * line, 0.1);
    // A width of 200 around the centre at 160 runs from 60 to 260, with one unit allowed for soft
    // edges.
    EXPECT_GE(ink().left, 59);
    const Box lastLine = ink(text.bottom() - line, text.bottom());
    EXPECT_NEAR(lastLine.right, 260, 3);
    EXPECT_GT(lastLine.left, 220);

    show({.text = "بله", .wrapWidth = 200, .align = Align::Left});
    EXPECT_NEAR(ink().left, 60, 3);
}

TEST_F(TextTest, TextOfAnyLengthCanBeKeptToAWidthOrANumberOfLines) {
    const double line = show({"یک"}).height();
    std::string endless;
    // Every seventh word, beginning with the first, ends in a line break, yet the text must still
    // come out as one line when only a maximum width is set.
    for (int i = 0; i < 20'000; ++i)
        endless += i % 7 != 0 ? "نام " : "name\n";

    const Size oneLine = show({.text = endless, .maxWidth = 100}).size();
    // The lower bound makes sure that the cut keeps as much as fits, and not just a word or two.
    EXPECT_THAT(oneLine.width, testing::AllOf(testing::Gt(70), testing::Le(100.5)));
    EXPECT_NEAR(oneLine.height, line, 0.1);
    EXPECT_NEAR(show({.text = endless, .wrapWidth = 100, .maxLines = 2}).height(), 2 * line, 0.1);
}

TEST_F(TextTest, ACutThroughJoinedLettersKeepsToItsRoomWhereverItFalls) {
    const double line = show({"یک"}).height();
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "متن بسیار بلند ";
    // Widening the room one unit at a time moves the cut through the joined letters. A letter can
    // change its shape when its neighbour goes, so the width has to hold for the text as cut.
    for (int units = 60; units < 200; ++units) {
        const double room = units;
        EXPECT_LE(show({.text = text, .maxWidth = room}).width(), room + 0.5);
        EXPECT_NEAR(show({.text = text, .wrapWidth = room, .maxLines = 2}).height(), 2 * line, 0.1) << room;
    }
}

TEST_F(TextTest, AGlyphThatTheFontLacksIsBorrowedWithoutMovingTheLine) {
    const double line = show({"Z"}).height();
    const double narrow = show({"г"}).width();
    EXPECT_GT(show({"Ж"}).width(), 1.3 * narrow) << "Boxes for missing glyphs would be equally wide.";
    // A borrowed font may bring taller lines of its own; the height must stay that of a letter
    // which the font has.
    EXPECT_EQ(show({"Ж"}).height(), line);
    EXPECT_GT(ink().width(), 10);
}

TEST_F(TextTest, MarkupAndBrokenBytesAreJustText) {
    const Size plain = show({"a"}).size();
    const Size marked = show({"<b>a</b><br>"}).size();
    // Shown as plain text this is 12 characters wide. Read as markup it would be a single letter,
    // perhaps with a second line.
    EXPECT_GT(marked.width, 8 * plain.width);
    EXPECT_EQ(marked.height, plain.height);
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. More ink than a lone "a" means that something after the first letter is shown.
    show({std::string("a\xff\xd8\0b", 5)});
    EXPECT_GT(ink().width(), plain.width);
}

} // namespace
} // namespace Engine
