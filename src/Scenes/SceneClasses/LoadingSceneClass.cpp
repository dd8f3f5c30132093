/*
 * Shows the connection's progress while it connects and logs the player in, and serves as the
 * place to which a restart returns. show() drops the old login and schedules the connection;
 * success subscribes to the main channel and then loads the player, on Android by way of the phone
 * permission. Messages on that channel are split between notices to present and replies for the
 * network manager. What belongs to one showing is bound to visit, while the restart action and the
 * subscription are bound to scope.
 */
#include "Scenes/SceneClasses/LoadingSceneClass.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Data/Definitions/EventData.h"
#include "Data/TipsData.h"
#include "Engine/Services/Clock.h"
#include "Managers/Alerts.h"
#include "Managers/Loaders/PlayerLoader.h"
#include "Managers/NetworkManager.h"
#include "Managers/ServerNotices.h"
#include "Utils/ToolBox/SystemTools.h"
#include "Views/Loading/LetterWave.h"

namespace Scenes::SceneClasses {
namespace {

// Must not exceed the number of entries in TipsData, as the drawn index goes up to one less than
// this.
constexpr int tipsInUse = 2;
constexpr double gap = 5;

} // namespace

LoadingSceneClass::LoadingSceneClass(const Views::Context& context, Managers::NetworkManager& network,
                                     Managers::Loaders::PlayerLoader& playerLoader, Managers::ServerNotices& notices)
    : ParentSceneClass(context), network_(network), playerLoader_(playerLoader), notices_(notices) {}

void LoadingSceneClass::create() {
    addBackground(paths.Loading_Folder + "loadingBackground.png");
    letters_ = &add<Views::LetterWave>(ui, ui.centeredAt(0.25));
    buildProgress();
    // Registered once, at creation, and not per visit, since a restart may be asked for while
    // another scene is open.
    network_.connection().setRestartAction(scope.guard([this] { restart(); }));
}

void LoadingSceneClass::buildProgress() {
    progressBar_ =
        &Components::UIComponents::addProgressView(*this, ui, {ui.screen().width, 32}, ui.centeredAt(0.75), true);
    progressBar_->id = "progressBar";

    auto& title = add<Text>({.text = "در حال اتصال",
                             .font = theme.fontSet.bold,
                             .size = theme.fontSizeSet.big,
                             .color = theme.waitingSceneFontColor,
                             .at = progressBar_->position()});
    // Placed by its bottom edge after it is made, as its height depends on the font.
    title.setBottom(progressBar_->top() - gap);

    tip_ = &add<Text>({.text = std::string(Data::TipsData.front()),
                       .font = theme.fontSet.normal,
                       .size = theme.fontSizeSet.normal,
                       .color = theme.waitingSceneFontColor,
                       .at = {title.x(), progressBar_->bottom() + gap + title.height() / 2},
                       .wrapWidth = ui.screen().width - 2 * gap});
}

void LoadingSceneClass::show(Phase phase) {
    if (phase != Phase::Will)
        return;
    // Listens before initConnection() is called, so that early progress values reach the bar.
    visit.listen(
        [this](const EventData::Show_Loading_Scene_Progress_Value& event) { progressBar_->setProgress(event.value); });
    letters_->waveDuring(visit);
    initConnection();
    showTip();
}

void LoadingSceneClass::showTip() {
    Engine::Random& random = runtime().random();
    // Seeded from the clock, so that the choice of tip differs between visits.
    random.seed(runtime().services().clock.now().count());
    tip_->setText(std::string(Data::TipsData.at(random.integer(0, tipsInUse - 1))));
}

/// A login empties the player until its reply comes, so no other scene may stay open during one.
void LoadingSceneClass::restart() {
    // Going to a scene that is already open is avoided by connecting in place; otherwise the
    // change of scene leads to show(), which connects.
    if (scenes().isCurrent<Route>())
        initConnection();
    else
        scenes().gotoScene(Route{});
}

void LoadingSceneClass::initConnection() {
    // Comes first, so that a login from the earlier attempt does not carry on into this one.
    playerLoader_.dropLogin();
    // Before connecting, which may fail: what belonged to the old connection is over either way.
    runtime().dispatch(EventData::Login_Started{});
    // Connecting and asking the keyring both block, so they wait for the next frame: by then the window is showing.
    visit.after(0ms, [this] { network_.initConnection([this] { onConnected(); }, [this] { onConnectionFailed(); }); });
}

void LoadingSceneClass::onConnected() {
    // Subscribed before the login is sent, because replies arriving on this channel reach the
    // network manager through mainChannelMessageHandler().
    subscribeMainChannel();
    // The player loader gets a callback that subscribes again, and the channel's name is asked for
    // afresh at that time.
    const auto logIn =
        visit.guard([this] { playerLoader_.loadPlayer(scope.guard([this] { subscribeMainChannel(); })); });
    // On other platforms the login starts at once; on Android it is handed to the permission check
    // to be run from there.
    if (!ui.isAndroid())
        return logIn();
    const auto showAlert = [&alerts = ui.alerts](Data::AlertOverlayParams alert) {
        alerts.showAlertOverlay(std::move(alert));
    };
    Utils::ToolBox::SystemTools::checkPhonePermission(runtime().services(), showAlert, logIn);
}

void LoadingSceneClass::onConnectionFailed() {
    network_.connection().onNetworkError();
}

void LoadingSceneClass::subscribeMainChannel() {
    network_.subscribe(scope, network_.mainSubscriptionChannelName(),
                       [this](const Models::MessageData& message) { mainChannelMessageHandler(message); });
}

void LoadingSceneClass::mainChannelMessageHandler(const Models::MessageData& message) {
    // A notification is not the answer to a request, so it is presented and kept from the success
    // callback.
    if (const auto* notice = message.as<Replies::Notification>())
        notices_.present(*notice);
    else
        network_.passToSuccessCallback(message);
}

} // namespace Scenes::SceneClasses
