/*
 * Checks how a player enters a mobile number and then the code sent to it, at the gate after the
 * login and from the button in the menu's header. A right code either confirms the player's own
 * account or, if the number belongs to another one, switches the client to that account. The
 * number has to be entered first, since the server's pending code is what enterRightCode types.
 * The other tests break into this order with restarts, notices, failing storage and a lost answer.
 */
#include "App/Application.h"
#include "Support/World.h"
#include "server/World.h" // IWYU pragma: keep

namespace Tests {
namespace {

using NetworkEventTypesData::Player_Set_Mobile_Number;
using NetworkEventTypesData::Player_Verify_Mobile_Number;
using Gate = Scenes::MobileNumberVerificationOverlay;

constexpr const char* number = "09121234567";
constexpr std::string_view numberPrompt = "لطفا شماره تلفن خود را وارد کنید.";
// Holds the same number as above in Persian digits, as the prompt displays it.
constexpr std::string_view codePrompt = "لطفا کدی که به شماره ۰۹۱۲۱۲۳۴۵۶۷ فرستاده شده را وارد کنید.";

struct MobileNumber : World {
    void startAtTheGate() {
        // The server's setting and the account must be ready before the start, because the login's
        // reply decides whether the gate opens.
        server.settings().askNumber = true;
        client.account().name = "تازه";
        client.account().finishTutorial();
        client.start();
        client.waitFor<Gate>();
    }
    void enter(const std::string& text) {
        client.tap("textField");
        client.type(text);
        client.click("confirmButton");
    }
    // Call this after a number has been entered. The code is read at that moment, so it is the one
    // the server expects.
    void enterRightCode() { enter(std::string(client.account().pendingCode)); }

    /// The account that another phone has verified the number for.
    Server::Account& addOwnerOfNumber() {
        Server::Account& owner = server.addPlayer("سارا");
        owner.mobileNumber = number;
        // The unusual amount is how expectToBePlayingAs recognises this account on the menu.
        owner.gold = 7777;
        owner.finishTutorial();
        return owner;
    }
    void expectToBePlayingAs(const Server::Account& owner) {
        client.waitUntil([this] { return client.isOn<Scenes::MainMenuScene>() && client.shows("۷۷۷۷"); }, "her gold");
        // The gold proves that her data was loaded, the channel that the client listens as her,
        // and the notice that messages arrive there.
        EXPECT_EQ(client.app().network.mainSubscriptionChannelName(), "P" + std::to_string(owner.id));
        server.notify(client, Constants::In_Game_Notification_Type{7}, "خوش برگشتی");
        client.waitForText("خوش برگشتی");
    }
};

TEST_F(MobileNumber, EveryMistakeLeadsBackToItsEntryAndTheRightCodeToTheMenu) {
    startAtTheGate();
    EXPECT_FALSE(client.find("cancelButton"));
    // The first has 9 digits, in Persian script, and the second 12, so both fail on length. The
    // third has 11 characters with its hyphen and passes that check.
    const std::pair<const char*, const char*> wrongNumbers[] = {
        {"۰۹۱۲۱۲۳۴۵", "حداقل ده رقم"}, {"091212345678", "کمتر از  یازده رقم"}, {"0912-123456", "این شماره درست نیست."}};
    for (const auto& [text, complaint] : wrongNumbers) {
        enter(text);
        EXPECT_TRUE(client.shows(complaint)) << text;
        client.clickText("باشه");
        EXPECT_TRUE(client.shows(numberPrompt));
    }
    // Only the third number got as far as the server, which refused it.
    EXPECT_EQ(server.count(Player_Set_Mobile_Number), 1);

    enter(number);
    EXPECT_THAT(client.files.documents["settings.txt"], testing::HasSubstr(number));
    // One character is too short to be sent, as the zero below shows. Two are enough to be judged
    // wrong.
    enter("1");
    EXPECT_EQ(server.count(Player_Verify_Mobile_Number), 0);
    enter("00");
    EXPECT_TRUE(client.shows("کد وارد شده درست نیست."));
    client.clickText("باشه");
    EXPECT_TRUE(client.shows(codePrompt));

    // The answer comes twice but must cause one new login: with the one at the start that makes 2.
    server.doubleNext(Player_Verify_Mobile_Number);
    enterRightCode();
    client.waitFor<Scenes::MainMenuScene>();
    EXPECT_EQ(client.analytics.count("Player Load Called"), 2);
}

TEST_F(MobileNumber, AnUnverifiedReplyAsksForTheCodeAgainAndItsEmptyRestoreCodeIsIgnored) {
    startAtTheGate();
    enter(number);
    server.editNext(Player_Verify_Mobile_Number, [](Thrift::NetworkEvent& reply) {
        reply.playerVerifyMobileNumberData.verified = false;
        // An empty code in such a reply must not replace the kept one, or the player would lose
        // the account.
        reply.playerVerifyMobileNumberData.player_restore_code.clear();
    });
    enterRightCode();
    EXPECT_TRUE(client.shows(codePrompt));
    EXPECT_EQ(client.vault.values["restoreKey"], client.account().restoreCode);
    EXPECT_EQ(client.app().mainPlayer.restoreKey, client.account().restoreCode);
}

TEST_F(MobileNumber, TheGateRestoresTheAccountOfTheNumberForGood) {
    const auto& owner = addOwnerOfNumber();
    startAtTheGate();
    enter(number);
    enterRightCode();
    expectToBePlayingAs(owner);
    // A second start shows that the restored account was stored and not merely loaded.
    client.start();
    expectToBePlayingAs(owner);
}

TEST_F(MobileNumber, AStartWithAnUnverifiedNumberAsksForTheCodeAtOnce) {
    const auto& owner = addOwnerOfNumber();
    startAtTheGate();
    enter(number);
    // The restart falls between number and code. The login then opens the gate at its second step,
    // and the pending code still works.
    client.start();
    client.waitForText(codePrompt);
    enterRightCode();
    expectToBePlayingAs(owner);
}

TEST_F(MobileNumber, TheHeaderRestoresAnAccountEvenWhileNothingCanBeStored) {
    const auto& owner = addOwnerOfNumber();
    client.logIn();
    // With 0 as the first failing operation, neither the vault nor the files can store anything
    // from here on.
    client.vault.faults.firstFailing = client.files.faults.firstFailing = 0;
    client.click("settingsButton");
    EXPECT_TRUE(client.shows("را جهت بازیابی"));
    enter(number);
    EXPECT_TRUE(client.shows("نگه داشته نمی‌شه"));
    client.clickText("باشه");
    // The account is switched even though its restore code could not be kept.
    enterRightCode();
    expectToBePlayingAs(owner);

    // Once the vault works again, the next login must make up for it and store the owner's code.
    client.vault.faults = {};
    client.runtime().scenes().gotoScene(Scenes::LoadingScene{});
    client.wait(3s);
    EXPECT_EQ(client.vault.values["restoreKey"], owner.restoreCode);
}

TEST_F(MobileNumber, OtherStoresLetThePlayerPassTheGate) {
    // This store's setting gives the gate a cancel button, which the first test finds missing with
    // the default one.
    client.settings._storeId = Constants::Stores::Myket;
    startAtTheGate();
    client.click("cancelButton");
    EXPECT_TRUE(client.isOn<Scenes::MainMenuScene>());
    // A second on the menu shows that the gate does not return after it was cancelled.
    client.wait(1s);
    EXPECT_EQ(client.overlayName(), "");
}

TEST_F(MobileNumber, TheGateComesBackAtTheSameStepAfterANoticeTookItsPlace) {
    startAtTheGate();
    enter(number);
    server.notify(client, Constants::In_Game_Notification_Type::SoftNotice, "نسخه‌ی تازه");
    client.waitForText("نسخه‌ی تازه");
    client.clickText("بعدا");
    // The prompt for the code, not for the number, shows that the gate kept its step.
    client.waitForText(codePrompt);
    enterRightCode();
    client.waitFor<Scenes::MainMenuScene>();
}

// While a round that has been left waits for its end, the connection is kept up, and a loss ends every wait without a
// word. When the server has taken the code and its answer is lost so, the code entry, which has no cancel button and
// no way back to the number, refuses the code for good; only a restart leaves it.
TEST_F(MobileNumber, ACodeTakenByTheServerWhoseAnswerIsLostLeavesOnlyARestart) {
    client.logIn();
    // The connection is kept up for this scope, which therefore has to stay alive until the
    // connection is cut.
    const Engine::Scope round(client.runtime());
    client.app().network.connection().keepConnected(round, [](int) {});
    client.click("settingsButton");
    enter(number);
    // Copied now, so that the very same code can be entered again after the server has taken it.
    const std::string code(client.account().pendingCode);
    server.dropNext(Player_Verify_Mobile_Number);
    enter(code);
    server.cut(client);
    client.waitUntil([this] { return !client.isWaiting(); }, "the end of the wait");
    // The number is already on the server's account, so the code did arrive and just the answer
    // was lost.
    EXPECT_EQ(client.account().mobileNumber, number);

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(client.shows(codePrompt));
        EXPECT_FALSE(client.find("cancelButton"));
        enter(code);
        client.waitForText("کد وارد شده درست نیست.");
        client.clickText("باشه");
    }

    client.start();
    client.waitFor<Scenes::MainMenuScene>();
    client.wait(1s);
    EXPECT_EQ(client.overlayName(), "");
}

} // namespace
} // namespace Tests
