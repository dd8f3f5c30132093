/*
 * Checks the window of three rows that the indicator shows around one player. The fixture builds a
 * model, adds the widget, and changes points by sorting the model and then dispatching an update
 * event. The tests read the rows back by position while time moves on, to see which places are
 * shown and how rows exchange, enter and line up.
 */
#include "Components/UIComponents/RankIndicatorComponent.h"

#include "Data/Definitions/RoundEventData.h"
#include "Support/Screen.h"
#include "Support/UiTest.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct RankWindowTest : UiTest {
    /// Players A, B, ... with 90, 80, ... points.
    void open(int playerCount, char me) {
        stage.removeChildren();
        ranks = {};
        for (int place = 0; place < playerCount; ++place) {
            const std::string name(1, static_cast<char>('A' + place));
            ranks.setPlayerProperties({name, name, 90 - 10 * place, place % 5 + 1, 0, name[0] == me});
        }
        // With fewer than three players, the missing places become rows with a dash for the name
        // and no points.
        ranks.fillUpTo(3);
        stage.add<Components::UIComponents::RankIndicatorComponent>(ui, ranks, std::string(1, me))
            .setPosition(160, 100);
    }
    void score(const std::string& player, int total) {
        // Sorted first, so that the event carries the new order.
        ranks.updateAndSort(player, total);
        runtime.dispatch(EventData::Update_Rank{ranks, player});
    }
    /// What each slot holds, from the top. A row that is faded or between slots is in none.
    std::vector<std::string> slots() {
        std::vector<std::string> shown(3);
        for (const auto* row : allIn(stage, "rankRow")) {
            for (std::size_t slot = 0; slot < 3; ++slot) {
                // The middle slot is at 0, the others one row height above and below it.
                const double y = (static_cast<double>(slot) - 1) * ui.theme.rankIndicatorRowHeight;
                if (std::abs(row->y() - y) > 1e-6 || row->alpha() < 1)
                    continue;
                for (const std::string& text : textsIn(*row->asGroup()))
                    shown[slot] += (shown[slot].empty() ? "" : " ") + text;
            }
        }
        return shown;
    }

    Models::InGameRankModel ranks;
};

// The player stands in the middle where possible: of five, C shows places 2 to 4, while A and E at
// the ends get 1 to 3 and 3 to 5. A name that is not in the list gets the top three. Giving A the
// same 90 points again changes no order, so no row may move.
TEST_F(RankWindowTest, ShowsThePlayerAndTheTwoNearest) {
    const struct {
        int players;
        char me;
        std::vector<std::string> rows;
    } cases[] = {{5, 'A', {"۱ A ۹۰", "۲ B ۸۰", "۳ C ۷۰"}},
                 {5, 'C', {"۲ B ۸۰", "۳ C ۷۰", "۴ D ۶۰"}},
                 {5, 'E', {"۳ C ۷۰", "۴ D ۶۰", "۵ E ۵۰"}},
                 {5, '?', {"۱ A ۹۰", "۲ B ۸۰", "۳ C ۷۰"}},
                 {1, 'A', {"۱ A ۹۰", "۲ - ۰", "۳ - ۰"}}};
    for (const auto& [players, me, rows] : cases) {
        open(players, me);
        EXPECT_THAT(slots(), ElementsAreArray(rows)) << me;
        score("A", 90);
        device.advance(100ms);
        EXPECT_THAT(slots(), ElementsAreArray(rows)) << me;
    }
}

TEST_F(RankWindowTest, TwoRowsSlidePastEachOtherAndKeepTheirTiles) {
    open(3, 'B');
    score("B", 95);
    device.advance(100ms);
    // At 100 ms both rows are between slots and so leave them empty; the third row stays in place.
    EXPECT_THAT(slots(), ElementsAre("", "", "۳ C ۷۰"));
    device.advance(100ms);
    EXPECT_THAT(slots(), ElementsAre("۱ B ۹۵", "۲ A ۹۰", "۳ C ۷۰"));
    EXPECT_EQ(imageIn(*allIn(stage, "rankRow")[0]->asGroup()), "player1.png");
    EXPECT_EQ(imageIn(*allIn(stage, "rankRow")[1]->asGroup()), "correct.png");
}

TEST_F(RankWindowTest, TwoPlayersEnterAtOnceOnTheRowsOfTheTwoWhoLeft) {
    open(6, 'E');
    // E rises from fifth to second, so the window goes from D, E, F to A, E, B. E keeps the middle
    // slot while D and F leave; A and B have fully arrived at 450 ms.
    score("E", 85);
    device.advance(440ms);
    EXPECT_THAT(slots(), ElementsAre("", "۲ E ۸۵", ""));
    device.advance(10ms);
    EXPECT_THAT(slots(), ElementsAre("۱ A ۹۰", "۲ E ۸۵", "۳ B ۸۰"));
}

TEST_F(RankWindowTest, NamesStandByTheGapOfTheLastRowBuilt) {
    ranks = {};
    ranks.setPlayerProperties({"1", "سارا", 90, 1, 0, true});
    ranks.setPlayerProperties({"2", "بهزاد", 80, 2, 0, false});
    ranks.setPlayerProperties({"3", "مهرنوش", 70, 3, 0, false});
    stage.add<Components::UIComponents::RankIndicatorComponent>(ui, ranks, "1");
    /// The rank, the name and the score of each row, from the top.
    const auto texts = [&] {
        std::vector<std::vector<const Engine::Text*>> rows;
        for (const auto* row : allIn(stage, "rankRow")) {
            rows.emplace_back();
            row->asGroup()->forEachDescendant([&](const Engine::DisplayObject& object) {
                if (const auto* text = dynamic_cast<const Engine::Text*>(&object))
                    rows.back().push_back(text);
            });
        }
        return rows;
    };
    const double width = ui.theme.rankIndicatorRectWidth;
    const double rankX = ui.theme.rankIndicatorRowMargin - width / 2;
    const auto gapOf = [&](const std::vector<const Engine::Text*>& row) {
        // What the margins and the three texts leave of the width, shared by the two spaces around
        // the name.
        return (width - 2 * ui.theme.rankIndicatorRowMargin - row[0]->width() - row[1]->width() - row[2]->width()) / 2;
    };
    // Taken before the score below, as the update changes the texts, and this gap must then place
    // the names of all rows.
    const double lastGap = gapOf(texts()[2]);
    for (const auto& row : texts()) {
        EXPECT_NEAR(row[1]->x(), rankX + row[1]->width() / 2 + gapOf(row), 1e-9) << row[1]->text();
        EXPECT_GT(row[1]->left(), row[0]->right());
        EXPECT_LT(row[1]->right(), row[2]->left());
    }

    score("3", 95);
    device.advance(1s);
    for (const auto& row : texts())
        EXPECT_NEAR(row[1]->x(), rankX + row[1]->width() / 2 + lastGap, 1e-9) << row[1]->text();
}

TEST_F(RankWindowTest, AnUpdateDuringAnExchangeFinishesThatFirst) {
    // An exchange takes up to 450 ms, so each pause interrupts it at another stage. F then goes to
    // 87, between A and E; the new window must stand at once and still stand after the time of a
    // whole exchange.
    for (const auto pause : {100ms, 220ms, 350ms}) {
        open(6, 'E');
        score("E", 85);
        device.advance(pause);
        score("F", 87);
        EXPECT_THAT(slots(), ElementsAre("۲ F ۸۷", "۳ E ۸۵", "۴ B ۸۰"));
        device.advance(450ms);
        EXPECT_THAT(slots(), ElementsAre("۲ F ۸۷", "۳ E ۸۵", "۴ B ۸۰"));
    }
}

} // namespace
} // namespace Tests
