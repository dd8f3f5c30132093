/*
 * Checks when the player is asked to rate the game, and what the two answers lead to. The prompt
 * is tried on each return to the main menu from a result; the count of games and the time of the
 * last question are kept in storage and so outlast a new login. The tests move the client's clock
 * to pass the pause between two questions.
 */
#include "App/Application.h"
#include "Support/World.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RatePrompt : World {
    RatePrompt() {
        // Links for two stores only, so that another store can play the one without a link.
        client.settings.RateURLs = {{Constants::Stores::Bazaar, "https://example.com/first"},
                                    {Constants::Stores::Myket, "https://example.com/second"}};
        client.logIn();
    }

    bool isAskedAfter(int games, bool isFromResult = true) {
        for (int game = 0; game < games; ++game) {
            // Looks before each game, so a prompt that comes too early fails here and only the
            // last game decides the result.
            EXPECT_FALSE(client.shows("دمت گرم")) << "asked after " << game << " of " << games;
            client.runtime().scenes().gotoScene(Scenes::MainMenuScene{{{.returningFromGameResult = isFromResult}}});
            client.wait(300ms);
        }
        return client.shows("دمت گرم");
    }
    [[nodiscard]] auto saved(Models::SettingsModel::Key<std::int64_t> key) const {
        return Models::SettingsModel(client.app().storage).getProperty(key);
    }
};

TEST_F(RatePrompt, ComesAfterTheFourthGameAndThenNotForThreeDaysEvenAcrossRestarts) {
    // Visits to the menu that do not follow a result are not counted, however many there are.
    EXPECT_FALSE(isAskedAfter(4, false));
    EXPECT_FALSE(isAskedAfter(3));
    // Logs in anew with three games counted; the fourth has to come from the saved count.
    client.logIn();
    ASSERT_TRUE(isAskedAfter(1));
    client.click("secondButton");
    EXPECT_FALSE(isAskedAfter(3));

    client.logIn();
    const std::chrono::seconds askedAt(*saved(Models::SettingsModel::lastPropose));
    // Exactly 72 hours is still too soon, and one second more is enough.
    client.clock.sinceEpoch = askedAt + 72h;
    EXPECT_FALSE(isAskedAfter(1));
    client.clock.sinceEpoch = askedAt + 72h + 1s;
    EXPECT_TRUE(isAskedAfter(1));
    EXPECT_THAT(client.dialogs.openedURLs, IsEmpty());
}

TEST_F(RatePrompt, AYesOpensTheBuildsStoreAndEndsTheAskingAndTheCounting) {
    client.settings._storeId = Constants::Stores::Myket;
    client.logIn();
    ASSERT_TRUE(isAskedAfter(4));
    client.click("firstButton");
    EXPECT_THAT(client.dialogs.openedURLs, ElementsAre("https://example.com/second"));

    client.clock.sinceEpoch += 1000h;
    EXPECT_FALSE(isAskedAfter(2));
    // The count stays at 4 although two more games were played, since nothing will ask again.
    EXPECT_EQ(saved(Models::SettingsModel::gameCount), 4);
}

TEST_F(RatePrompt, AStoreWithoutALinkOpensNothing) {
    client.settings._storeId = Constants::Stores::Sibche;
    client.logIn();
    ASSERT_TRUE(isAskedAfter(4));
    client.click("firstButton");
    EXPECT_THAT(client.dialogs.openedURLs, IsEmpty());
}

} // namespace
} // namespace Tests
