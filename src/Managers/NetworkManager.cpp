#include "Managers/NetworkManager.h"

#include "Data/Definitions/EventData.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Clock.h"
#include "Helpers/ThriftHelper.h"
#include "Libs/RelayboxLibrary.h"
#include "Managers/Alerts.h"
#include "Models/Amount.h"
#include "Models/PlayerModel.h"

#include <algorithm>
#include <utility>

namespace Managers {

using Constants::Players_Default_Channel;
using Helpers::ThriftHelper::DecodingFault;
using Models::SettingsModel;

NetworkManager::NetworkManager(Engine::Runtime& runtime, const Data::Settings& settings,
                               SettingsModel::Storage& storage, Alerts& alerts, Models::PlayerModel& mainPlayer)
    : runtime_(runtime), storage_(storage), alerts_(alerts), mainPlayer_(mainPlayer), watching_(runtime),
      connection_(runtime, settings, alerts, *this) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::initConnection(const std::function<void()>& onConnected, const std::function<void()>& onFailed) {
    // "server" may stand for an account restore, which the file does not know of if it could not be written.
    const auto saved = SettingsModel(storage_).getProperty(SettingsModel::subscriptionChannelName).value_or("");
    const bool usesSaved = !saved.empty() && mainChannel_ != Players_Default_Channel;
    saveMainChannel(usesSaved ? saved : Players_Default_Channel);
    // The client has been made when either is called.
    connection_.connect(
        [this, &onConnected] {
            watchEachFrame();
            onConnected();
        },
        [this, &onFailed] {
            watchEachFrame();
            onFailed();
        });
}

/// Per-frame callbacks run in the order in which they were added. Added after the client's poll, the watch acts on a
/// loss in the frame in which the poll finds it, and not in the next, which may come a whole sleep later.
void NetworkManager::watchEachFrame() {
    watching_.clear();
    // What it watches changes in handlers, and a frame follows each of those.
    watching_.eachFrameThatRuns([this](Engine::Duration elapsed) {
        // First, so that the connection does not take a request that nobody waits for as one still awaited.
        endWaits([](const auto&, const Wait& wait) { return !wait.owner.isAlive(); });
        connection_.watch(elapsed);
    });
}

std::string NetworkManager::encodeLogin() const {
    return encode(Requests::PlayerLoad::type, mainChannel_, Requests::PlayerLoad::of(mainPlayer_));
}

// Sending

std::string NetworkManager::encode(std::string_view type, const std::string& channel, const std::any& data) const {
    const std::chrono::sys_seconds now{runtime_.services().clock.now()};
    return Helpers::ThriftHelper::getJSONMessage(type, channel, data, now);
}

void NetworkManager::publish(std::string_view type, const std::string& channel, const std::any& data,
                             const Engine::Scope* waiter, OnWritten onWritten, std::function<void()> onLost) {
    Libs::RelayboxLibrary* hub = connection_.hub();
    Engine::require(hub != nullptr, "The connection must be started before anything is sent.");
    const std::string text = encode(type, channel, data);
    if (type == Requests::PlayerLoad::type)
        connection_.onLoginSent(text);
    if (onLost) {
        // Nothing else would tell that it is never sent.
        onWritten = [this, text,
                     onWritten = std::move(onWritten)](const std::optional<Libs::RelayboxLibrary::Written>& written) {
            if (!written)
                endWaitsIf([&text](const std::string& lost) { return lost == text; });
            if (onWritten)
                onWritten(written);
        };
    }
    if (waiter) {
        const Wait& wait = waits_[std::string(type)] = {.owner = waiter->lifetime(), .text = text, .onLost = onLost};
        if (wait.showsIndicator())
            runtime_.setActivityIndicator(true);
    }
    hub->publish(text, std::move(onWritten));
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

    if (const auto* login = message.as<Replies::PlayerLoad>()) {
        takeGold(*login);
        if (!connection_.onLoginAnswered())
            return;
    }
    if (const auto callback = connection_.hub()->callbackOf(message.channelName); callback.owner.isAlive())
        callback.handler(message);
}

void NetworkManager::onError(const Replies::Error& error) {
    connection_.onError();
    endAllWaits();
    if (const OnFailure onFailure = std::exchange(onFailureCallbackFunction_, nullptr))
        onFailure(error);
}

/// The gold that the server tells at any login, the silent one after a reconnection too, may differ from the last that
/// the player was shown: a purchase may have been charged whose answer was lost. What the server said last holds.
void NetworkManager::takeGold(const Replies::PlayerLoad& login) {
    if (!login.id)
        return;
    mainPlayer_.gold = Models::toAmount(login.gold);
    runtime_.dispatch(EventData::Update_Gold{mainPlayer_.gold});
}

void NetworkManager::passToSuccessCallback(const Models::MessageData& message) {
    endWaits([&](const std::string& type, const Wait&) { return type == message.type; });
    if (const auto found = onSuccessCallbackFunctions_.find(message.type); found != onSuccessCallbackFunctions_.end()) {
        // A copy, because the callback may send a request that replaces it.
        const ChannelHandler onSuccess = found->second;
        onSuccess(message);
    }
}

// The activity indicator

std::vector<NetworkManager::Wait>
NetworkManager::endWaits(const std::function<bool(const std::string&, const Wait&)>& isOver) {
    std::vector<Wait> ended;
    for (auto entry = waits_.begin(); entry != waits_.end();) {
        if (isOver(entry->first, entry->second)) {
            ended.push_back(std::move(entry->second));
            entry = waits_.erase(entry);
        } else {
            ++entry;
        }
    }
    if (std::ranges::any_of(ended, &Wait::showsIndicator) &&
        !std::ranges::any_of(waits_, [](const auto& entry) { return entry.second.showsIndicator(); }))
        runtime_.setActivityIndicator(false);
    return ended;
}

Connection::Traffic::Awaited NetworkManager::awaited() const {
    Awaited awaited;
    for (const auto& [type, wait] : waits_)
        (wait.showsIndicator() ? awaited.byThePlayer : awaited.inTheBackground) = true;
    return awaited;
}

void NetworkManager::endWaitsIf(const std::function<bool(const std::string& text)>& isLost) {
    // All are ended before anyone is told, who may send again.
    for (const Wait& wait : endWaits([&isLost](const std::string&, const Wait& wait) { return isLost(wait.text); })) {
        if (wait.onLost)
            wait.onLost();
    }
}

// Channels

std::string NetworkManager::generateMainSubscriptionChannelName(std::string_view playerId) {
    return std::string(Constants::Main_Subscription_Channel_Prefix).append(playerId);
}

std::string NetworkManager::generateGameSubscriptionChannelName(std::string_view gameId) {
    return std::string(Constants::Game_Subscription_Channel_Prefix).append(gameId);
}

void NetworkManager::subscribe(const Engine::Scope& owner, const std::string& channel, ChannelHandler handler) {
    if (Libs::RelayboxLibrary* hub = connection_.hub())
        hub->subscribeTo(channel, {.owner = owner.lifetime(), .handler = std::move(handler)});
}

void NetworkManager::unsubscribe(const std::string& channel) {
    if (Libs::RelayboxLibrary* hub = connection_.hub())
        hub->unsubscribeFrom(channel);
}

void NetworkManager::updateMainSubscription(const std::string& channel) {
    Libs::RelayboxLibrary* hub = connection_.hub();
    if (!hub || mainChannel_ != Players_Default_Channel)
        return;
    hub->subscribeTo(channel, hub->callbackOf(mainChannel_));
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
