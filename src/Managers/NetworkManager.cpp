#include "Managers/NetworkManager.h"

#include "Data/Settings.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Clock.h"
#include "Helpers/ThriftHelper.h"
#include "Libs/RelayboxLibrary.h"
#include "Managers/Alerts.h"

#include <utility>

namespace Managers {

using Constants::Players_Default_Channel;
using Helpers::ThriftHelper::DecodingFault;
using Models::SettingsModel;

NetworkManager::NetworkManager(Engine::Runtime& runtime, const Data::Settings& settings,
                               SettingsModel::Storage& storage, Alerts& alerts, const Models::PlayerModel& mainPlayer)
    : runtime_(runtime), settings_(settings), storage_(storage), alerts_(alerts), mainPlayer_(mainPlayer),
      scope_(runtime) {
    scope_.listen(
        [this](const NetworkEventTypesData::Network_Reconnection& event) { onReconnection(event.customCallback); });
    scope_.on<NetworkEventTypesData::Network_Error>([this] { onNetworkError(); });
    scope_.eachFrame([this](Engine::Duration elapsed) {
        endWaitsIf([](const auto&, const Wait& wait) { return !wait.owner.isAlive(); });
        watchConnection();
        watchSilence(elapsed);
    });
}

NetworkManager::~NetworkManager() = default;

// Connecting

void NetworkManager::initConnection(const std::function<void()>& onConnected, const std::function<void()>& onFailed) {
    if (hub_) {
        // We may be inside one of its handlers.
        hub_->close();
        runtime_.dispatcher().retire(std::move(hub_));
    }
    endAllWaits();
    unansweredLogin_.reset();
    relogin_.reset();
    hub_ = std::make_unique<Libs::RelayboxLibrary>(runtime_, [this](const std::string& text) { messageHandler(text); });

    // "server" may stand for an account restore, which the file does not know of if it could not be written.
    const auto saved = SettingsModel(storage_).getProperty(SettingsModel::subscriptionChannelName).value_or("");
    const bool usesSaved = !saved.empty() && mainChannel_ != Players_Default_Channel;
    saveMainChannel(usesSaved ? saved : Players_Default_Channel);

    if (hub_->connect(settings_.Network_Server_Address, settings_.Network_Server_Port))
        onConnected();
    else
        onFailed();
}

void NetworkManager::onNetworkError() {
    listener_ = {};
    endAllWaits();
    unansweredLogin_.reset();
    runtime_.setActivityIndicator(false);
    alerts_.showAlertOverlay({.title = "خطا",
                              .contentText = "لطفا از اتصال خود به اینترنت مطمئن شوید و مجددا تلاش کنید",
                              .mustSetWidth = true,
                              .firstButtonAction = restartAction_,
                              .mustBeAnswered = true});
}

void NetworkManager::keepConnected(const Engine::Scope& owner, std::function<void(int connection)> onRestored) {
    listener_ = {.owner = owner.lifetime(), .onRestored = std::move(onRestored)};
}

void NetworkManager::renewConnection() {
    if (hub_)
        hub_->renewConnection();
}

void NetworkManager::watchConnection() {
    if (!hub_ || !hub_->isDown())
        return;
    // A server that cuts off the login is not tried over and over.
    if (listener_.owner.isAlive() && !relogin_)
        return renewConnection();

    // A player who waits can do nothing that would notice the loss. The request may have been carried out, so it is
    // not sent again.
    if (listener_.owner.isAlive() || runtime_.isActivityIndicatorOn() || !waits_.empty() || unansweredLogin_)
        onNetworkError();
}

/// A connection can die without ever closing, and the player would then wait for good.
void NetworkManager::watchSilence(Engine::Duration elapsed) {
    constexpr auto patience = 30s;
    silence_ = waits_.empty() && !unansweredLogin_ ? 0s : silence_ + elapsed;
    if (silence_ < patience)
        return;
    // The player is told of a failure, so nothing may follow it.
    hub_->withdrawAll();
    onNetworkError();
}

void NetworkManager::onReconnection(std::function<void()> releaseHeld) {
    // What went out before the loss will not be answered now.
    endWaitsIf(
        [this](const auto&, const Wait& wait) { return !hub_->isHeld(wait.text) && wait.text != unansweredLogin_; });

    relogin_ = {.releaseHeld = std::move(releaseHeld), .connection = hub_->connection(), .ownLogin = unansweredLogin_};
    hub_->publishAhead(unansweredLogin_.value_or(
        encode(Requests::PlayerLoad::type, mainChannel_, Requests::PlayerLoad::of(mainPlayer_))));
}

/// Lets the held publications out. True if the game's own login waits for this reply.
bool NetworkManager::finishRelogin() {
    const Relogin relogin = std::exchange(relogin_, std::nullopt).value();
    if (relogin.ownLogin)
        hub_->withdraw(*relogin.ownLogin);
    relogin.releaseHeld();
    return relogin.ownLogin.has_value();
}

// Sending

std::string NetworkManager::encode(std::string_view type, const std::string& channel, const std::any& data) const {
    const std::chrono::sys_seconds now{runtime_.services().clock.now()};
    return Helpers::ThriftHelper::getJSONMessage(type, channel, data, now);
}

void NetworkManager::publish(std::string_view type, const std::string& channel, const std::any& data,
                             const Engine::Scope* waiter, OnWritten onWritten) {
    Engine::require(hub_ != nullptr, "The connection must be started before anything is sent.");
    const std::string text = encode(type, channel, data);
    if (type == Requests::PlayerLoad::type)
        unansweredLogin_ = text;
    if (waiter) {
        waits_[std::string(type)] = {.owner = waiter->lifetime(), .text = text};
        runtime_.setActivityIndicator(true);
    }
    hub_->publish(text, std::move(onWritten));
}

void NetworkManager::setFailureCallback(const Engine::Scope& owner, OnFailure onFailure) {
    onFailureCallbackFunction_ = owner.guard(std::move(onFailure));
}

NetworkManager::OnFailure NetworkManager::failureAlert(bool mustSetWidth) const {
    return [&alerts = alerts_, mustSetWidth](const Replies::Error& error) {
        alerts.showFailure(error.errorMessage.value_or(""), mustSetWidth);
    };
}

// Receiving

void NetworkManager::messageHandler(const std::string& text) {
    const Models::MessageData message =
        Helpers::ThriftHelper::getTableMessage(text, [this](const DecodingFault& fault) {
            // It may have been the very reply that the player waits for.
            endAllWaits();
            if (fault.isSyntaxError)
                runtime_.dispatch(NetworkEventTypesData::Thrift_Unhandled_Error{});
            else
                runtime_.dispatch(Engine::UnhandledError{.errorMessage = fault.report});
        });
    if (message.channelName.empty())
        return;
    if (const auto* error = message.as<Replies::Error>())
        return onError(*error);

    if (message.as<Replies::PlayerLoad>()) {
        if (const int connection = relogin_ ? relogin_->connection : 0; relogin_ && !finishRelogin()) {
            if (listener_.owner.isAlive())
                listener_.onRestored(connection);
            return;
        }
        unansweredLogin_.reset();
    }
    if (const auto callback = hub_->callbackOf(message.channelName); callback.owner.isAlive())
        callback.handler(message);
}

void NetworkManager::onError(const Replies::Error& error) {
    if (relogin_) {
        // Only the login has gone out on this connection. The player is told of a failure, so nothing may follow it.
        hub_->withdrawAll();
        finishRelogin();
    }
    endAllWaits();
    unansweredLogin_.reset();
    if (const OnFailure onFailure = std::exchange(onFailureCallbackFunction_, nullptr))
        onFailure(error);
}

void NetworkManager::passToSuccessCallback(const Models::MessageData& message) {
    endWaitsIf([&](const std::string& type, const Wait&) { return type == message.type; });
    if (const auto found = onSuccessCallbackFunctions_.find(message.type); found != onSuccessCallbackFunctions_.end()) {
        // A copy, because the callback may send a request that replaces it.
        const ChannelHandler onSuccess = found->second;
        onSuccess(message);
    }
}

// The activity indicator

void NetworkManager::endWaitsIf(const std::function<bool(const std::string&, const Wait&)>& isOver) {
    const auto ended = std::erase_if(waits_, [&](const auto& entry) { return isOver(entry.first, entry.second); });
    if (ended > 0 && waits_.empty())
        runtime_.setActivityIndicator(false);
}

void NetworkManager::endAllWaits() {
    endWaitsIf([](const auto&, const auto&) { return true; });
}

// Channels

std::string NetworkManager::generateMainSubscriptionChannelName(std::string_view playerId) {
    return std::string(Constants::Main_Subscription_Channel_Prefix).append(playerId);
}

std::string NetworkManager::generateGameSubscriptionChannelName(std::string_view gameId) {
    return std::string(Constants::Game_Subscription_Channel_Prefix).append(gameId);
}

void NetworkManager::subscribe(const Engine::Scope& owner, const std::string& channel, ChannelHandler handler) {
    if (hub_)
        hub_->subscribeTo(channel, {.owner = owner.lifetime(), .handler = std::move(handler)});
}

void NetworkManager::unsubscribe(const std::string& channel) {
    if (hub_)
        hub_->unsubscribeFrom(channel);
}

void NetworkManager::updateMainSubscription(const std::string& channel) {
    if (!hub_ || mainChannel_ != Players_Default_Channel)
        return;
    hub_->subscribeTo(channel, hub_->callbackOf(mainChannel_));
    mainChannel_ = channel;
}

void NetworkManager::resetMainSubscription() {
    unsubscribe(mainChannel_);
    saveMainChannel(Players_Default_Channel);
}

void NetworkManager::saveMainChannel(std::string_view channel) {
    mainChannel_ = channel;
    SettingsModel settings(storage_);
    settings.setProperty(SettingsModel::subscriptionChannelName, mainChannel_);
    settings.save();
}

} // namespace Managers
