#pragma once

#include "Engine/Core/Scope.h"
#include "Libs/RelayboxLibrary.h"

#include <memory>
#include <variant>

namespace Data {
struct Settings;
}

namespace Managers {

class Alerts;

/// The life of the one connection to the server: it connects, logs the player in again when a lost connection is
/// back, brings it back for one who mostly listens, notices one that has died in silence, and tells the player when it
/// cannot be restored. What goes out on it, and who waits for what, is NetworkManager's.
class Connection {
public:
    /// What the connection needs of the requests that go out on it.
    class Traffic {
    public:
        virtual void messageHandler(const std::string& text) = 0;
        /// A login of the player as he is now.
        [[nodiscard]] virtual std::string encodeLogin() const = 0;
        /// Who is waiting for an answer.
        struct Awaited {
            bool byThePlayer = false;     ///< Behind the activity indicator, so that he can do nothing meanwhile.
            bool inTheBackground = false; ///< Without it, as a purchase waits.
            /// Someone waits.
            explicit operator bool() const { return byThePlayer || inTheBackground; }
        };
        [[nodiscard]] virtual Awaited awaited() const = 0;
        /// Ends the waits for those requests, by their text, that can have no answer now.
        virtual void endWaitsIf(const std::function<bool(const std::string& text)>& isLost) = 0;
        void endAllWaits() {
            endWaitsIf([](const std::string&) { return true; });
        }

    protected:
        ~Traffic() = default;
    };

    Connection(Engine::Runtime& runtime, const Data::Settings& settings, Alerts& alerts, Traffic& traffic);
    ~Connection();

    /// Connects anew, without any subscription, and blocks until it can call one of the two.
    void connect(const std::function<void()>& onConnected, const std::function<void()>& onFailed);
    /// What the button of the no-connection alert does: the loading scene's way to connect and log in.
    void setRestartAction(std::function<void()> action) { restartAction_ = std::move(action); }
    /// Turns the activity indicator off and shows the no-connection alert.
    void onNetworkError();
    /// For one who mostly listens. While the owner lasts, a lost connection is brought back without waiting for a
    /// publication to find it gone. The callback runs each time the player is logged in again, with the connection on
    /// which that login went out.
    void keepConnected(const Engine::Scope& owner, std::function<void(int connection)> onRestored);
    [[nodiscard]] bool isKeptConnected() const { return listener_.owner.isAlive(); }
    /// For a connection that seems open and yet brings no answer.
    void renewConnection();

    /// The current client, if a connection has been started.
    [[nodiscard]] Libs::RelayboxLibrary* hub() const { return hub_.get(); }

    // The login, as NetworkManager sees it go out and be answered

    void onLoginSent(std::string text);
    /// True if the answer is the game's, to be handed on; false if it was only the login after a reconnection.
    bool onLoginAnswered();
    /// The server has refused something, perhaps the login.
    void onError();
    /// Once a frame, after the waits of those who have gone are ended.
    void watch(Engine::Duration elapsed);

private:
    /// The game's own login, which has had no answer yet.
    struct OwnLogin {
        std::string text;
    };
    /// After a reconnection a login goes out ahead of all else, and what the client held back waits for its answer.
    struct Relogin {
        std::function<void()> releaseHeld;
        int connection = 0;
        /// The game's own login, sent again because it had no answer: this answer is its, and the held copy goes.
        std::optional<std::string> resent;
        /// The game's own login whose answer is awaited: the one resent, or one sent since, which is held back and
        /// answered later.
        std::optional<std::string> awaited;
    };
    /// One login at most is awaited, except that the game's own may follow the one after a reconnection.
    using Login = std::variant<std::monostate, OwnLogin, Relogin>;

    [[nodiscard]] const std::string* ownLogin() const;
    void forgetOwnLogin();
    [[nodiscard]] bool isRelogging() const { return std::holds_alternative<Relogin>(login_); }
    void onReconnection(std::function<void()> releaseHeld);
    bool finishRelogin();
    void watchConnection();
    void watchSilence(Engine::Duration elapsed);

    Engine::Runtime& runtime_;
    const Data::Settings& settings_;
    Alerts& alerts_;
    Traffic& traffic_;
    std::function<void()> restartAction_;

    /// Who has asked to be kept connected.
    struct Listener {
        Engine::Lifetime owner;
        std::function<void(int connection)> onRestored;
    };

    std::unique_ptr<Libs::RelayboxLibrary> hub_;
    Login login_;
    Engine::Duration playersWait_{}; ///< How long the player has been waiting for an answer.
    Engine::Duration quiet_{};       ///< How long nothing has arrived while something waits in the background.
    Listener listener_;

    Engine::Scope scope_;
};

} // namespace Managers
