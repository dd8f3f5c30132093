#include "Managers/Connection.h"

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Data/Settings.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Managers/Alerts.h"

#include <utility>

namespace Managers {

Connection::Connection(Engine::Runtime& runtime, const Data::Settings& settings, Alerts& alerts, Traffic& traffic)
    : runtime_(runtime), settings_(settings), alerts_(alerts), traffic_(traffic), scope_(runtime) {
    scope_.listen(
        [this](const NetworkEventTypesData::Network_Reconnection& event) { onReconnection(event.customCallback); });
    scope_.on<NetworkEventTypesData::Network_Error>([this] { onNetworkError(); });
}

Connection::~Connection() = default;

void Connection::connect(const std::function<void()>& onConnected, const std::function<void()>& onFailed) {
    if (hub_) {
        // We may be inside one of its handlers.
        hub_->close();
        runtime_.dispatcher().retire(std::move(hub_));
    }
    traffic_.endAllWaits();
    login_ = {};
    hub_ = std::make_unique<Libs::RelayboxLibrary>(runtime_, [this](const std::string& text) {
        quiet_ = 0s;
        traffic_.messageHandler(text);
    });
    if (hub_->connect(settings_.Network_Server_Address, settings_.Network_Server_Port))
        onConnected();
    else
        onFailed();
}

void Connection::onNetworkError() {
    listener_ = {};
    traffic_.endAllWaits();
    forgetOwnLogin();
    runtime_.setActivityIndicator(false);
    alerts_.showAlertOverlay({.title = "خطا",
                              .contentText = "لطفا از اتصال خود به اینترنت مطمئن شوید و مجددا تلاش کنید",
                              .mustSetWidth = true,
                              .firstButtonAction = restartAction_,
                              .mustBeAnswered = true});
}

void Connection::keepConnected(const Engine::Scope& owner, std::function<void(int connection)> onRestored) {
    listener_ = {.owner = owner.lifetime(), .onRestored = std::move(onRestored)};
}

void Connection::renewConnection() {
    if (hub_)
        hub_->renewConnection();
}

// The login

const std::string* Connection::ownLogin() const {
    if (const auto* own = std::get_if<OwnLogin>(&login_))
        return &own->text;
    if (const auto* relogin = std::get_if<Relogin>(&login_); relogin && relogin->awaited)
        return &*relogin->awaited;
    return nullptr;
}

void Connection::forgetOwnLogin() {
    if (auto* relogin = std::get_if<Relogin>(&login_))
        relogin->awaited.reset();
    else
        login_ = {};
}

void Connection::onLoginSent(std::string text) {
    if (auto* relogin = std::get_if<Relogin>(&login_))
        relogin->awaited = std::move(text);
    else
        login_ = OwnLogin{std::move(text)};
}

void Connection::onReconnection(std::function<void()> releaseHeld) {
    const std::optional<std::string> own = ownLogin() ? std::optional(*ownLogin()) : std::nullopt;
    // What went out before the loss will not be answered now.
    traffic_.endWaitsIf([this, &own](const std::string& text) { return !hub_->isHeld(text) && text != own; });

    login_ =
        Relogin{.releaseHeld = std::move(releaseHeld), .connection = hub_->connection(), .resent = own, .awaited = own};
    hub_->publishAhead(own.value_or(traffic_.encodeLogin()));
}

bool Connection::onLoginAnswered() {
    if (const auto* relogin = std::get_if<Relogin>(&login_)) {
        const int connection = relogin->connection;
        if (!finishRelogin()) {
            if (listener_.owner.isAlive())
                listener_.onRestored(connection);
            return false;
        }
    }
    forgetOwnLogin();
    return true;
}

/// Lets the held publications out. True if the game's own login waits for this answer.
bool Connection::finishRelogin() {
    Relogin relogin = std::get<Relogin>(std::exchange(login_, {}));
    if (relogin.awaited)
        login_ = OwnLogin{*relogin.awaited};
    if (relogin.resent)
        hub_->withdraw(*relogin.resent);
    relogin.releaseHeld();
    return relogin.resent.has_value();
}

void Connection::onError() {
    if (isRelogging()) {
        // Only the login has gone out on this connection. The player is told of a failure, so nothing may follow it.
        hub_->withdrawAll();
        finishRelogin();
    }
    forgetOwnLogin();
}

// Watching

void Connection::watch(Engine::Duration elapsed) {
    watchConnection();
    watchSilence(elapsed);
}

void Connection::watchConnection() {
    if (!hub_ || !hub_->isDown())
        return;
    // A server that cuts off the login is not tried over and over.
    if (listener_.owner.isAlive() && !isRelogging())
        return renewConnection();

    // A player who waits can do nothing that would notice the loss. The request may have been carried out, so it is
    // not sent again.
    if (listener_.owner.isAlive() || runtime_.isActivityIndicatorOn() || traffic_.awaited() || ownLogin())
        onNetworkError();
}

/// A connection can die without ever closing. The player would then wait for good, whatever else arrives; and what
/// waits in the background would wait until the round's end.
void Connection::watchSilence(Engine::Duration elapsed) {
    constexpr auto patience = 30s;
    const Traffic::Awaited awaited = traffic_.awaited();
    const bool playerWaits = awaited.byThePlayer || ownLogin();
    playersWait_ = playerWaits ? playersWait_ + elapsed : 0s;
    quiet_ = awaited.inTheBackground ? quiet_ + elapsed : 0s;
    if (playersWait_ >= patience) {
        // The player is told of a failure, so nothing may follow it.
        hub_->withdrawAll();
        return onNetworkError();
    }
    // A line that carries messages is alive, and its answer may yet come. One that carries nothing may be dead or
    // merely quiet, and nobody is stuck: a new connection ends the waits of what went out on this one, and its login
    // tells the gold that the server has charged. The count starts again, so that one attempt is not renewed over.
    if (!playerWaits && quiet_ >= patience) {
        quiet_ = 0s;
        renewConnection();
    }
}

} // namespace Managers
