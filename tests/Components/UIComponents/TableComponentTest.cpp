/*
 * Checks a right-to-left table through what the screen shows and where touches land. Data is given
 * by column, with the first column at the right edge. The fixture places the table so that its
 * coordinates are the screen's, which lets the tests use plain numbers.
 */
#include "Components/UIComponents/TableComponent.h"

#include "Support/UiTest.h"

namespace Components::UIComponents {
namespace {

struct TableComponentTest : Tests::UiTest {
    /// Four rows high, in the screen's corner.
    TableComponent& addTable(TableComponent::Params params) {
        stage.removeChildren();
        params.header = "عنوان";
        // Four rows of 30, title included, make 120, so the centre at 60 puts the top edge at 0;
        // the title covers y from 0 to 30 and the first row from 30 to 60.
        params.numberOfVisibleRows = 4;
        params.at = {params.width / 2, 60};
        params.backHeight = 30;
        params.categoryBackgroundImage = ui.paths.ResultView_Folder + "categoryBackground.png";
        params.rowBackgroundImage = ui.paths.ResultView_Folder + "rowBackground.png";
        return stage.add<TableComponent>(ui, params);
    }

    /// The texts below the title, from right to left.
    std::vector<Engine::Text*> cells() {
        std::vector<Engine::Text*> texts;
        for (auto* object : device.visibleObjects()) {
            if (auto* text = dynamic_cast<Engine::Text*>(object); text && text->text() != "عنوان")
                texts.push_back(text);
        }
        std::ranges::sort(texts, std::greater(), &Engine::Text::x);
        return texts;
    }
};

TEST_F(TableComponentTest, ColumnsRunFromTheRightInPersianDigits) {
    addTable({.data = {{"12"}, {"سارا"}, {"340"}}, .width = 288, .highlightRow = 1});
    const auto row = cells();
    ASSERT_EQ(row.size(), 3U);
    EXPECT_EQ(row[0]->text(), "۱۲");
    // The margin is 10 on both sides: 288 - 10 = 278 here, and 10 for the last column's left edge.
    EXPECT_NEAR(row[0]->right(), 278, 1e-6);
    EXPECT_EQ(row[1]->x(), 144);
    EXPECT_NEAR(row[2]->left(), 10, 1e-6);
    EXPECT_EQ(row[1]->fontSize(), 13);
}

TEST_F(TableComponentTest, ValuesOfAnyLengthStayInsideTheirRowAndApart) {
    const std::string endless = std::string(300, 'W') + "\nنام";
    const TableComponent::Params cases[] = {
        {.data = {{"1"}, {endless}, {"99999999999999999999"}}, .width = 288},
        {.data = {{endless}, {"123"}}, .width = 102, .icon = ui.paths.Buttons_Folder + "questionButton.png"}};
    for (const auto& params : cases) {
        addTable(params);
        // The table's right border at first, then the left edge of the cell before, so each cell
        // has to end before its neighbour begins.
        double edge = params.width;
        for (const Engine::Text* cell : cells()) {
            EXPECT_LT(cell->right(), edge);
            EXPECT_LT(cell->height(), 30);
            edge = cell->left();
        }
        EXPECT_GT(edge, 0);
    }
}

TEST_F(TableComponentTest, ATapAnywhereOnARowGivesItsFirstValueAlsoAfterScrolling) {
    std::string tapped;
    auto& table = addTable({.data = {{"a1", "b2", "c3", "d4", "e5"}, {"1", "2", "3", "4", "5"}},
                            .width = 200,
                            .onIconTouched = [&](const auto&, const std::string& word) { tapped += word; }});
    device.tapText("عنوان");
    device.tapAt({100, 45});
    // Nine is past the five rows, so the list goes to its end. Three rows fit below the title, and
    // the same point now hits the third, c3.
    table.scrollToSpecificData(9);
    device.advance(600ms);
    device.tapAt({100, 45});
    EXPECT_EQ(tapped, "a1c3");
}

TEST_F(TableComponentTest, ASidewaysSwipeIsLeftToWhatLiesInFront) {
    addTable({.data = {{"a"}, {"1"}}, .width = 200});
    double swiped = 0;
    // Returning false passes the touch on to the table beneath, which must not claim it: all 130
    // units, from 20 to 150, still arrive here.
    stage.add<Engine::Rect>({.size = {900, 900}}).onTouch = [&](const Engine::TouchEvent& touch) {
        swiped = touch.travel().x;
        return false;
    };
    device.drag({20, 45}, {150, 50});
    EXPECT_EQ(swiped, 130);
}

} // namespace
} // namespace Components::UIComponents
