#pragma once

#include "Engine/Core/Scope.h"
#include "Libs/RelayboxLibrary.h"
#include "Managers/Connection.h"
#include "Models/MessageData.h"
#include "Models/Requests.h"
#include "Models/SettingsModel.h"

#include <map>
#include <memory>

namespace Data {
struct Settings;
}

namespace Managers {

class Alerts;

/// The requests to the server, and what is known of each: it sends them on the main channel, routes what arrives, keeps
/// the callbacks, and keeps the activity indicator on while the player waits. The connection they go out on is
/// `Connection`'s, which this owns.
///
///     network.request(scope, Requests::GameJump{.gameId = id}, [this](const Replies::GameJump& reply) { ... });
///
/// Nothing in a reply names its request. So each type has one success callback, which stays for any later message of
/// that type; and there is one failure callback, the last one given, which the next error uses up. A callback is not
/// run once its owner has been cleared or destroyed.
class NetworkManager final : private Connection::Traffic {
public:
    template <class Request>
    using OnSuccess = std::function<void(const typename Request::Reply&)>;
    using OnFailure = std::function<void(const Replies::Error&)>;
    using ChannelHandler = std::function<void(const Models::MessageData&)>;
    using OnWritten = Libs::RelayboxLibrary::OnWritten;

    NetworkManager(Engine::Runtime& runtime, const Data::Settings& settings, Models::SettingsModel::Storage& storage,
                   Alerts& alerts, Models::PlayerModel& mainPlayer);
    ~NetworkManager();

    /// Takes up the main channel that was saved, and connects anew without any subscription; blocks until it can call
    /// one of the two.
    void initConnection(const std::function<void()>& onConnected, const std::function<void()>& onFailed);
    /// The connection's life: what to do when it is lost, and who is to be kept connected.
    [[nodiscard]] Connection& connection() { return connection_; }

    // Requests. They name the main channel.

    /// A request that the player waits for. The activity indicator is on until the reply or an error comes or the owner
    /// goes. Without a failure callback, an error shows the usual alert.
    template <class Request>
    void request(const Engine::Scope& owner, Request data, OnSuccess<Request> onSuccess, OnFailure onFailure = {}) {
        listenForReply<Request>(owner, std::move(onSuccess), onFailure ? std::move(onFailure) : failureAlert());
        publish(Request::type, mainChannel_, std::move(data), &owner, {}, {});
    }

    /// The same, for an answer that must act only once: a second copy of the reply is ignored.
    template <class Request>
    void requestOnce(const Engine::Scope& owner, Request data, OnSuccess<Request> onSuccess, OnFailure onFailure = {}) {
        const auto once = [this, onSuccess = std::move(onSuccess)](const Request::Reply& reply) {
            onSuccessCallbackFunctions_.erase(std::string(Request::type));
            onSuccess(reply);
        };
        request(owner, std::move(data), once, std::move(onFailure));
    }

    /// A request in the background: no indicator, and no alert unless failureAlert() is given.
    /// A callback that is left out leaves the earlier one in its place.
    template <class Request>
    void send(const Engine::Scope& owner, Request data, OnSuccess<Request> onSuccess, OnFailure onFailure = {},
              OnWritten onWritten = {}) {
        listenForReply<Request>(owner, std::move(onSuccess), std::move(onFailure));
        send(std::move(data), std::move(onWritten));
    }

    /// A request in the background that someone waits for all the same, without the indicator: the wait ends with the
    /// answer or the waiter, and otherwise, when the answer can no longer come, onLost is told once. That is at an
    /// error, whichever request it is about; when the connection has lost the request; and when it is given up.
    template <class Request>
    void sendAwaited(const Engine::Scope& owner, const Engine::Scope& waiter, Request data,
                     OnSuccess<Request> onSuccess, OnFailure onFailure, std::function<void()> onLost) {
        listenForReply<Request>(owner, std::move(onSuccess), std::move(onFailure));
        publish(Request::type, mainChannel_, std::move(data), &waiter, {}, waiter.guard(std::move(onLost)));
    }

    /// A message without callbacks. onWritten learns when it really goes onto the wire, if ever.
    template <class Request>
    void send(Request data, OnWritten onWritten = {}) {
        sendOn(mainChannel_, std::move(data), std::move(onWritten));
    }

    /// The same, naming another channel.
    template <class Request>
    void sendOn(const std::string& channel, Request data, OnWritten onWritten = {}) {
        publish(Request::type, channel, std::move(data), nullptr, std::move(onWritten), {});
    }

    /// Takes the failure slot, for a message that has no reply of its own and yet may be refused.
    void setFailureCallback(const Engine::Scope& owner, OnFailure onFailure);
    /// The failure callback that shows the server's text in the usual alert.
    [[nodiscard]] OnFailure failureAlert(bool mustSetWidth = true) const;

    // Channels

    static std::string generateMainSubscriptionChannelName(std::string_view playerId);
    static std::string generateGameSubscriptionChannelName(std::string_view gameId);
    [[nodiscard]] const std::string& mainSubscriptionChannelName() const { return mainChannel_; }

    /// A handler picks out its own types with `message.as<Reply>()` and gives the rest to passToSuccessCallback.
    /// A channel's first handler stays, as long as its owner does.
    void subscribe(const Engine::Scope& owner, const std::string& channel, ChannelHandler handler);
    void unsubscribe(const std::string& channel);
    void passToSuccessCallback(const Models::MessageData& message);

    /// Moves from "server" to the player's own channel, with the same handler. From any other channel it does nothing.
    void updateMainSubscription(const std::string& channel);
    /// After an account restore: leaves the main channel and goes back to "server", which the caller subscribes, so
    /// that the next login moves to the restored account's channel. That holds through a new connection or a restart.
    void resetMainSubscription();

private:
    /// A request whose answer someone waits for.
    struct Wait {
        Engine::Lifetime owner;
        std::string text;
        /// Only for a wait in the background, which keeps the activity indicator off.
        std::function<void()> onLost;
        [[nodiscard]] bool showsIndicator() const { return !onLost; }
    };

    template <class Request>
    void listenForReply(const Engine::Scope& owner, OnSuccess<Request> onSuccess, OnFailure onFailure) {
        if (onSuccess) {
            onSuccessCallbackFunctions_[std::string(Request::type)] =
                owner.guard([onSuccess = std::move(onSuccess)](const Models::MessageData& message) {
                    onSuccess(*message.as<typename Request::Reply>());
                });
        }
        if (onFailure)
            setFailureCallback(owner, std::move(onFailure));
    }

    [[nodiscard]] std::string encode(std::string_view type, const std::string& channel, const std::any& data) const;
    void publish(std::string_view type, const std::string& channel, const std::any& data, const Engine::Scope* waiter,
                 OnWritten onWritten, std::function<void()> onLost);

    void messageHandler(const std::string& text) override;
    void onError(const Replies::Error& error);
    void takeGold(const Replies::PlayerLoad& login);
    [[nodiscard]] std::string encodeLogin() const override;

    void saveMainChannel(std::string_view channel);
    void watchEachFrame();

    [[nodiscard]] Awaited awaited() const override;
    void endWaitsIf(const std::function<bool(const std::string& text)>& isLost) override;
    /// Returns the waits that it has ended.
    std::vector<Wait> endWaits(const std::function<bool(const std::string& type, const Wait&)>& isOver);

    Engine::Runtime& runtime_;
    Models::SettingsModel::Storage& storage_;
    Alerts& alerts_;
    Models::PlayerModel& mainPlayer_;

    std::string mainChannel_;
    std::map<std::string, ChannelHandler> onSuccessCallbackFunctions_; ///< By type.
    OnFailure onFailureCallbackFunction_;
    std::map<std::string, Wait> waits_; ///< By type.

    Engine::Scope watching_;
    Connection connection_; ///< Last, so that it goes first: its client calls back into this.
};

} // namespace Managers
