#pragma once

#include "Engine/Core/Scope.h"
#include "Engine/Services/Socket.h"
#include "Models/MessageData.h"
#include "Protocol/Framer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

namespace Libs {

/// The client's end of the one connection to the relay: it polls every frame, cuts what arrives into messages, keeps
/// the subscriptions, and brings the connection back when a publication finds it gone.
///
/// From that moment until the player is logged in again, publications are held; then each is written once, in order.
/// What was wholly written is never written again, so nothing reaches the server twice.
class RelayboxLibrary {
public:
    /// Where a publication went onto the wire. An answer can only tell of what was written before its question.
    struct Written {
        int connection = 0;       ///< Counts the connections made, from 1.
        std::int64_t ordinal = 0; ///< Counts the publications wholly written, over all connections.
    };
    /// Told once: where the publication was wholly written, or nothing when it is given up unwritten.
    using OnWritten = std::function<void(std::optional<Written>)>;

    /// Who gets a channel's messages. The client only keeps it, for whoever routes them.
    struct Callback {
        Engine::Lifetime owner;
        std::function<void(const Models::MessageData&)> handler;
    };

    /// The handler gets the text of each message, in a dispatch of its own.
    RelayboxLibrary(Engine::Runtime& runtime, std::function<void(const std::string&)> messageHandler);

    /// Blocks until the connection is made or has failed.
    bool connect(std::string serverAddress, std::uint16_t portNumber);
    /// For good: nothing more is handed on, written or attempted. The client's own handlers may call it.
    void close();
    /// Whether nothing more can arrive: there is no connection, no attempt is pending, and all is handed on.
    [[nodiscard]] bool isDown() const { return !socket_ && !isHolding_ && received_.empty(); }
    /// The number of the connection that is open, or of the last one.
    [[nodiscard]] int connection() const { return lastWritten_.connection; }
    /// Gives up the connection, if there is one, and brings it back as a publication would. An attempt that is under
    /// way is left to go on.
    void renewConnection();

    /// A channel's first callback stays, as long as its owner does. False without a connection; the channel is then
    /// subscribed when the connection is back.
    bool subscribeTo(const std::string& channel, Callback callback);
    void unsubscribeFrom(const std::string& channel);
    /// Has no living owner for a channel that is not subscribed.
    [[nodiscard]] Callback callbackOf(const std::string& channel) const;

    /// True if the connection took the text, false if it is held or was lost.
    bool publish(std::string_view text, OnWritten onWritten = {});
    /// For the login that the held publications wait for: written at once, and never retried.
    void publishAhead(std::string_view text);
    [[nodiscard]] bool isHeld(std::string_view text) const;
    void withdraw(std::string_view text);
    void withdrawAll();

private:
    struct Outgoing {
        std::string bytes;
        int triesLeft = 1;
        OnWritten onWritten;
    };

    /// Takes out those publications, and tells them that they are never written.
    static void giveUpIf(std::deque<Outgoing>& publications, const std::function<bool(Outgoing&)>& isGivenUp);

    void enterFrame();
    void receive();
    void handOnNextMessage();

    void sendControlMessage(std::string_view type, const std::string& channel);
    bool flush();

    void disconnect();
    void onConnectionLost();
    void reconnect();
    void attemptReconnection();
    void releaseHeld();

    void log(std::string_view line) const;

    Engine::Runtime& runtime_;
    std::function<void(const std::string&)> messageHandler_;
    std::map<std::string, Callback> callbacks_; ///< By channel; its keys are the subscriptions.
    std::string serverAddress_;
    std::uint16_t portNumber_ = 0;

    std::unique_ptr<Engine::Socket> socket_;
    Protocol::Framer framer_;
    std::deque<std::string> received_; ///< Complete messages, which outlast their connection.
    std::deque<Outgoing> outgoing_;    ///< What the connection has not taken yet.
    std::size_t writtenOfFirst_ = 0;

    bool isHolding_ = false;
    std::deque<Outgoing> held_;
    int reconnectCounter_ = 0; ///< Failed attempts since the last connection.
    Written lastWritten_;

    Engine::Scope scope_;
    Engine::Scope reconnection_;
};

} // namespace Libs
