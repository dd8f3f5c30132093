#include "App/Application.h"
#include "Engine/Display/Text.h"
#include "Engine/Widgets/ProgressView.h"
#include "Support/World.h"
#include "Utils/ToolBox/StringTools.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using Engine::Point;
using testing::ElementsAre;

struct GameResult : World {
    void play(int seats) {
        server.settings().seats = seats;
        client.logIn("نیما");
        client.click("gameRequestButton");
        client.waitFor<Scenes::GameScene>();
    }

    void finish(std::function<void(Thrift::GameResultData&)> edit) {
        // The edit has to be in place before finishRound() sends the result, as it applies to the
        // next message of that type.
        server.editNext("game_result", [edit = std::move(edit)](auto& event) { edit(event.gameResultData); });
        server.finishRound(client);
        client.waitUntil([&] { return client.find("result"); }, "the result");
    }

    /// With the words "واژه ۱" to "واژه ۲۰", best first, in the list of all.
    void finishWithManyWords() {
        finish([](Thrift::GameResultData& result) {
            std::vector<Thrift::WordModel> words(20);
            int number = 0;
            for (auto& word : words) {
                word.__set_data("واژه " + convertEnglishNumberToPersian(++number));
                // Scores run from 99 for the first word down to 80 for the twentieth.
                word.__set_score(100 - number);
            }
            result.__set_all_selected_words(words);
        });
        client.wait(1s);
    }

    void swipe(Point from, Point way) {
        client.drag(from, from + way);
        client.wait(1s);
    }

    int page() const {
        if (client.find("backButton"))
            return 1;
        return client.find("confirmButton") ? 2 : 0;
    }
};

TEST_F(GameResult, ShowsThePlaceThePlayersAndFillerRows) {
    play(2);
    // This word puts the opponent ahead of the player, who has laid none, hence the second place
    // below.
    const auto word = server.layOpponentWord(client);
    finish([](auto&) {});
    client.wait(1s);

    EXPECT_TRUE(client.showsImage("title2.png"));
    EXPECT_TRUE(client.showsImage("bronzeMedal.png"));
    EXPECT_TRUE(client.shows("سطح " + convertEnglishNumberToPersian(client.account().level())));
    const auto texts = client.visibleTexts();
    EXPECT_THAT(texts, testing::IsSupersetOf(
                           std::vector<std::string>{"نیما", convertEnglishNumberToPersian(word.score), "۴", "۵"}));
    // Two seats are taken, so three dashes are left, and the numbers ۴ and ۵ show though nobody
    // holds those places.
    EXPECT_EQ(std::ranges::count(texts, "-"), 3);
}

TEST_F(GameResult, APlaceWithoutARibbonShowsNoneAndACrowdStaysClearOfTheButton) {
    play(1);
    finish([](Thrift::GameResultData& result) {
        for (int number = 1; number <= 11; ++number) {
            Thrift::PlayerModel player;
            player.__set_id(9000 + number);
            player.__set_score(number);
            result.game.players.push_back(player);
        }
    });
    client.wait(1s);

    EXPECT_FALSE(client.showsImage("title5.png"));
    EXPECT_LE(client.get("rankTable").contentBounds().bottom, client.get("backButton").contentBounds().top + 0.01);
}

TEST_F(GameResult, FiftyTwoPlayersInATwoSeatRoundAreListedReadablyAndScroll) {
    play(2);
    finish([](Thrift::GameResultData& result) {
        for (int number = 1; number <= 50; ++number) {
            Thrift::PlayerModel player;
            player.__set_id(9000 + number);
            player.__set_name("p" + std::to_string(number));
            // From 999 for p1 down to 950 for p50, so p50 comes last of the fifty and is the one
            // to scroll to.
            player.__set_score(1000 - number);
            result.game.players.push_back(player);
        }
    });
    client.wait(1s);
    const Engine::Box table = client.get("rankTable").contentBounds();
    EXPECT_LE(table.bottom, client.get("backButton").contentBounds().top + 0.01);
    EXPECT_GE(table.top, client.get("experienceBar").contentBounds().bottom - 0.01);

    const auto names = [this] {
        std::vector<const Engine::Text*> found;
        for (const auto* object : client.visibleObjects()) {
            if (const auto* text = dynamic_cast<const Engine::Text*>(object); text && text->text().starts_with("p"))
                found.push_back(text);
        }
        return found;
    };
    ASSERT_GE(names().size(), 3U);
    for (const Engine::Text* name : names())
        EXPECT_GE(name->contentBounds().height(), 15) << name->text();

    for (int drags = 0; drags < 20 && !client.shows("p50"); ++drags) {
        // Each drag starts 5 above the table's bottom and rises four times by a fifth of its
        // height: on a table 400 high, four steps of 80. The finger then rests for 150 ms before
        // the release. The limit of 20 drags ends the loop if p50 never shows.
        client.press({table.center().x, table.bottom - 5});
        for (int step = 1; step <= 4; ++step) {
            client.moveTo({table.center().x, table.bottom - 5 - table.height() / 5 * step});
            client.wait(20ms);
        }
        client.wait(150ms);
        client.release({table.center().x, table.top + table.height() / 5});
    }
    EXPECT_TRUE(client.shows("p50"));
    EXPECT_EQ(page(), 1);
}

TEST_F(GameResult, TheExperienceBarRunsOverIntoTheNextLevel) {
    client.account().xp = 230;
    play(1);
    const double before = client.app().mainPlayer.getLevelProgressPercentage() / 100.0;
    finish([](Thrift::GameResultData& result) {
        result.player.__set_level(8);
        result.player.__set_xp(271);
    });

    std::vector<double> stops{0};
    for (int frame = 0; frame < 60; ++frame) {
        client.wait(Client::frameTime);
        const auto* bar = dynamic_cast<Engine::ProgressView*>(client.find("experienceBar"));
        // A value is noted just when it differs from the last one, so a bar at rest adds nothing,
        // but a return to 0 counts.
        if (bar && bar->progress() != stops.back())
            stops.push_back(bar->progress());
    }
    // The bar goes to the old progress, fills up, starts again from empty and ends at 0.2, the
    // place of 271 points in level 8. A value in between would add a stop and fail the test.
    EXPECT_THAT(stops, ElementsAre(0, before, 1, 0, 0.2));
}

TEST_F(GameResult, ASidewaysSwipeTurnsThePageEvenOnAListThatScrollsAndIsTapped) {
    play(1);
    finishWithManyWords();
    // 60 sideways is too short to turn the page, and 70 below is enough.
    swipe({200, 300}, {-60, 0});
    EXPECT_EQ(page(), 1);
    swipe({200, 300}, {-70, 0});
    ASSERT_EQ(page(), 2);

    const Point onList = client.get("allWords").contentBounds().center();
    EXPECT_FALSE(client.shows("واژه ۱۲"));
    // Sideways this is as far as the swipe that turned the page, but it goes further up, so the
    // list scrolls instead, and no word is taken as tapped.
    swipe(onList, {70, -120});
    ASSERT_EQ(page(), 2);
    EXPECT_EQ(server.count("dictionary_get_meaning"), 0);

    client.clickText("واژه ۱۲");
    ASSERT_EQ(server.count("dictionary_get_meaning"), 1);
    EXPECT_EQ(server.requests("dictionary_get_meaning")[0].dictionaryGetMeaningData.word, "واژه ۱۲");
    client.clickText("باشه");

    // Here 80 sideways against 5 down turns back to the first page; the count stays at 1, from the
    // tap before.
    swipe(onList, {80, 5});
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(server.count("dictionary_get_meaning"), 1);
}

TEST_F(GameResult, TheSecondPageLeadsToTheMenuToo) {
    play(1);
    finishWithManyWords();
    swipe({200, 300}, {-100, 0});
    client.click("confirmButton");
    EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    EXPECT_FALSE(client.find("result"));
}

} // namespace
} // namespace Tests
