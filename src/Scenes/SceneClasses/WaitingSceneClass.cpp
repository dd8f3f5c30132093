/*
 * Fills a grid of places with the players of a round and runs the count-down to its start. The
 * widgets that last are built once, while each showing resets them, builds a grid for the round's
 * size and listens for its events. Events bring a new list of players, start the count or end it
 * at zero. The buttons only dispatch events or ask a question, and leave the change of scene to
 * others. The status line and the count-down share one spot, so starting the count hides the
 * status.
 */
#include "Scenes/SceneClasses/WaitingSceneClass.h"

#include "Components/UIComponents/PlayerIndicator.h"
#include "Components/UIComponents/ThemedWidgets.h"
#include "Engine/Services/System.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/Alerts.h"
#include "Managers/AudioManager.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/Result/GameResultView2.h"

#include <algorithm>

namespace Scenes::SceneClasses {
namespace {

using namespace Components::UIComponents;

constexpr int mostPlaces = 9; // As many as the screen has room for.
// Entries the list of joined players needs before the start button can be pressed.
constexpr std::size_t fewestFriends = 2;
constexpr double placeGap = 20;

void setAvailable(ButtonComponent& button, bool isAvailable) {
    button.setEnabled(isAvailable);
    button.setAlpha(isAvailable ? 1 : 0.5);
}

} // namespace

WaitingSceneClass::WaitingSceneClass(const Views::Context& context, const Models::PlayerModel& mainPlayer,
                                     Managers::WordManager& words, Libs::FlurryLibrary& analytics)
    : ParentSceneClass(context), mainPlayer_(mainPlayer), words_(words), analytics_(analytics) {}

void WaitingSceneClass::create() {
    addBackground(paths.WaitingScene_Folder + "background.png");
    const auto& title =
        addTitle(paths.WaitingScene_Folder + "title.png", {theme.waitingSceneTitleWidth, theme.waitingSceneTitleHeight},
                 theme.waitingSceneTitleYRatio);
    // The status and the buttons both have to exist before the first showing, because
    // buildPlaces() fits the grid between the count-down's lower edge and the cancel button's
    // upper one.
    buildStatus(title.bottom() + 33);
    info_ = add<Text>({.text = "بازیکنان در حال ورود به بازی هستند؛\nلطفا منتظر بمانید.",
                       .font = theme.fontSet.normal,
                       .size = theme.fontSizeSet.regular,
                       .color = theme.waitingSceneFontColor,
                       .at = ui.centeredAt(theme.waitingSceneButtonYRatio),
                       .wrapWidth = 0.8 * ui.screen().width});
    buildButtons();
}

void WaitingSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    const Models::GameModel& game = *params<Route>().gameModel;
    const bool isWithFriends = game.gameType != Constants::Game_Types::Normal;

    // A fade left over from an earlier showing would go on raising the alpha after it is set to 0,
    // so it is cancelled first.
    countDown_->cancelTransitions();
    countDown_->setAlpha(0);
    info_->setVisible(!isWithFriends);
    cancelButton_->setVisible(isWithFriends);
    startButton_->setVisible(isWithFriends);
    setAvailable(*cancelButton_, true);
    showStatus(isWithFriends ? "در انتظار دوستان" : "در حال جستجوی بازیکن ...");
    // A count of 12 gives 9 places and a negative one gives none. The places have to be built
    // before the players are shown, as showPlayers() writes into them.
    buildPlaces(std::clamp(game.playersMaxCount, 0, mostPlaces));
    showPlayers(game.joinedPlayers);
    listenToRound();

    // Comes last because the count-down undoes part of the setup above: it disables both buttons,
    // which showPlayers() and the reset may have enabled, and hides the status.
    if (game.getNumberOfJoinedPlayers() >= game.playersMaxCount ||
        game.gameStatus == Constants::Game_Status::ReadyToStart)
        startCountDown();
    analytics_.logEvent("Waiting Scene Shown");
}

void WaitingSceneClass::hide(Phase phase) {
    if (phase == Phase::Will)
        hideStatus();
}

// The same look serves both texts, with only the font size changed in between, so that they stand
// at the same point.
void WaitingSceneClass::buildStatus(double y) {
    Text::Params look{.font = theme.fontSet.normal,
                      .size = theme.fontSizeSet.regular,
                      .color = theme.waitingSceneFontColor,
                      .at = {ui.screen().width / 2, y}};
    status_ = add<Text>(look);
    spinner_ = addSpinner(*this, paths.WaitingScene_Folder, look.at);
    look.size = theme.fontSizeSet.ultraBig;
    countDown_ = add<Text>(look);
    countDown_->id = "countDown";
}

void WaitingSceneClass::buildButtons() {
    const auto addButton = [this](const char* buttonId, const char* image, const char* label) -> ButtonComponent& {
        return add<ButtonComponent>(ui, {.id = buttonId,
                                         .imageName = paths.Commons_Folder + image,
                                         .size = {theme.waitingSceneButtonWidth, theme.waitingSceneButtonHeight},
                                         .at = ui.centeredAt(theme.waitingSceneButtonYRatio),
                                         .label = label,
                                         .fontSize = theme.fontSizeSet.regular});
    };
    // Both buttons are created in the centre and then moved 20 to either side of it, which leaves
    // a gap of 40.
    const double center = ui.screen().width / 2;
    cancelButton_ = addButton("cancelButton", "orangeButton.png", "انصراف");
    cancelButton_->setRight(center - 20);
    cancelButton_->onRelease = [this] { askBeforeLeaving(); };
    startButton_ = addButton("startButton", "greenButton.png", "شروع بازی");
    startButton_->setLeft(center + 20);
    startButton_->onRelease = [this] { runtime().dispatch(EventData::Game_With_Friends_Started_By_Players{}); };
}

/// Two or four places stand in two columns and any other number in three. A row of three starts from the theme's
/// margin, and a shorter one is centred.
void WaitingSceneClass::buildPlaces(int count) {
    // Seven places make three columns and (7 + 2) / 3 = 3 rows, the last of which holds min(3, 7 -
    // 6) = 1 place.
    const int columns = count == 2 || count == 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const double top = countDown_->bottom();
    const double room = cancelButton_->top() - top;
    const double width = ui.screen().width;
    // The group stands in the middle of the free room, so the positions of the places are offsets
    // from that centre. The visit keeps it, as the next showing builds another.
    auto& grid = visit.keep(add<Group>(Point{width / 2, top + room / 2}));

    // The weak references of an earlier showing have to go, or index 1 would still lead to an old
    // place.
    places_.clear();
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        auto& place = grid.add<PlayerIndicator>(ui, {.index = index + 1});
        place.id = "place" + std::to_string(index + 1);
        const double pitch = place.width() + theme.playerIndicatorMargin;
        // The first place's centre, measured from the middle of the screen. With a width of 640, a
        // padding ratio of 0.1 and places 100 wide, a full row starts at 64 - 320 + 50 = -206. Two
        // places with a pitch of 120 stand at -60 and 60.
        const double firstX = inRow == 3 ? theme.waitingSceneLeftPaddingRatio * width - width / 2 + place.width() / 2
                                         : -(inRow - 1) / 2.0 * pitch;
        // Rows are spread evenly around the centre: three of them lie at -1, 0 and 1 times the
        // height plus the gap.
        place.setPosition(firstX + index % columns * pitch, (row - (rows - 1) / 2.0) * (place.height() + placeGap));
        places_.emplace_back(place);
    }
    // The grid is only ever shrunk: at a height of 500 in a room of 400 it is scaled to 0.8.
    if (grid.height() > room)
        grid.setScale(room / grid.height());
}

void WaitingSceneClass::listenToRound() {
    visit.listen([this](const EventData::Player_Joined_To_Game& event) { playerJoinedToGame(event.joinedPlayers); });
    visit.listen([this](const EventData::Ready_To_Start_Game& event) { readyToStartGame(event.joinedPlayers); });
    // A resumed game matters here only if its time is over; otherwise the count goes on
    // undisturbed.
    visit.listen([this](const EventData::Game_Resumed& event) {
        if (event.timeIsFinished)
            stopCountDownAtZero();
    });
    visit.listen([this](const EventData::Game_Finished& result) {
        // The count is stopped before the result appears, so that it does not tick on beneath it.
        stopCountDownAtZero();
        visit.keep(add<Views::GameResultView2>(
            ui, {.result = result, .mainPlayer = mainPlayer_, .words = words_, .at = ui.screen().center()}));
    });
}

void WaitingSceneClass::playerJoinedToGame(const Models::JoinedPlayers& players) {
    runtime().services().system.vibrate();
    showPlayers(players);
}

void WaitingSceneClass::readyToStartGame(const Models::JoinedPlayers& players) {
    // The players come first, since showing them may enable the start button, which the count-down
    // then disables.
    playerJoinedToGame(players);
    startCountDown();
}

void WaitingSceneClass::askBeforeLeaving() {
    ui.alerts.showAlertOverlay(Managers::Alerts::question(
        "انصراف", "آیا می‌خوای از بازی با دوستانت انصراف بدی؟", "آره",
        visit.guard([this] { runtime().dispatch(EventData::Game_With_Friends_Left{}); })));
}

void WaitingSceneClass::showStatus(const std::string& text) {
    status_->setText(text);
    status_->setVisible(true);
    // Depends on the text just set, whose width decides where the spinner goes.
    spinner_->setX(status_->right() + 18);
    spinner_->setBusy(true);
}

void WaitingSceneClass::hideStatus() {
    status_->setVisible(false);
    spinner_->setBusy(false);
}

void WaitingSceneClass::showPlayers(const Models::JoinedPlayers& players) {
    int index = 0;
    // Every place is emptied and given its number again before the players are entered, so that
    // somebody who has left does not linger.
    for (const auto& place : places_)
        place->clear(++index);
    // A player's own index, counted from 1, picks the place, not the order in the map: index 3
    // goes to the third. An index with no place, such as 0, is passed over, though that player
    // still counts towards the start button.
    for (const auto& [playerId, player] : players) {
        if (player.index >= 1 && player.index <= std::ssize(places_))
            places_[static_cast<std::size_t>(player.index - 1)]->setValue(player.index, player.name);
    }
    setAvailable(*startButton_, players.size() >= fewestFriends);
}

/// A full room counts down at once. If the server declares it ready only later, the count begins again with that.
void WaitingSceneClass::startCountDown() {
    // Without this an earlier count would run on beside the new one, both writing to the same
    // text.
    countDownTimer_.cancel();
    setAvailable(*cancelButton_, false);
    setAvailable(*startButton_, false);
    hideStatus();

    constexpr int seconds = Constants::Game_Preparation_Time.count();
    constexpr auto fadeIn = 200ms;
    countDown_->setText(convertEnglishNumberToPersian(seconds));
    countDown_->animate({.time = fadeIn, .alpha = 1});
    // The handle first stands for the fade's delay and then for the ticking, so cancelling it
    // stops the count at either stage.
    countDownTimer_ = visit.after(fadeIn, [this] {
        // The full number is already on screen, so each tick lowers its own copy before showing
        // it: from 5, the first tick shows 4.
        countDownTimer_ = visit.repeat(seconds, 1s, [this, left = seconds]() mutable {
            countDown_->setText(convertEnglishNumberToPersian(--left));
            ui.audio.playEffect(Data::SFXData::timeTick);
        });
    });
}

// Zero is shown however much was left, and at full alpha even if no count-down had begun.
void WaitingSceneClass::stopCountDownAtZero() {
    countDownTimer_.cancel();
    hideStatus();
    countDown_->setText(convertEnglishNumberToPersian(0));
    countDown_->setAlpha(1);
}

} // namespace Scenes::SceneClasses
