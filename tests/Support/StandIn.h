#pragma once

#include "Data/Definitions/Constants.h"
#include "Engine/Core/Time.h"
#include "server/Round.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Device;
}
namespace Server {
struct World;
}
namespace Thrift {
class NetworkEvent;
}

namespace Support {

/// The stand-in server in the test's own process, with any number of devices connected to it on one virtual clock.
/// Time passes for all of them through advance(), never through a device's own. To read or edit a message's fields,
/// include "server/Messages.h".
class StandIn {
public:
    using Device = Engine::Device;

    /// Opponents take their seats but lay no words, and no special hint is offered unasked.
    static constexpr Server::Settings Quiet{.opponentsPlay = false, .offersSpecialHints = false};

    explicit StandIn(const Server::Settings& settings = Quiet);
    ~StandIn();

    /// Lets the device reach the server, and gives it a device id of its own and the server's time.
    void attach(Device& device);
    void detach(const Device& device);

    /// One frame of every running device and of the server. What a device sends in one frame is answered by the next.
    void frame(Engine::Duration elapsed);
    /// The server's half of a frame, for a caller that runs the devices' half itself.
    void serve(Engine::Duration elapsed);
    /// Exactly this long. Longer frames get through a long wait sooner.
    void advance(Engine::Duration duration, Engine::Duration frameTime = 16'667us);
    /// False if the condition has not come true within the limit.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Engine::Duration limit = 30s);

    // The network
    struct Line {
        Engine::Duration latency{};                    ///< In each direction.
        std::size_t bytesPerFrame = std::string::npos; ///< In each direction; 0 stalls the line.
    };
    Line& line(const Device& device);
    /// Closes the device's connections. What the line has not delivered yet is lost.
    void cut(const Device& device);
    /// While down, the server has no connections and takes none. It forgets nothing.
    void setDown(bool isDown);

    // The server's state
    Server::Settings& settings();
    Server::World& world();
    /// The account that the device has last logged in to; before that, the one it will get, made now to be set up.
    Server::Account& account(const Device& device);
    /// A real player who is not online.
    Server::Account& addPlayer(const std::string& name);
    /// One of the eight scripted opponents, from 0.
    Server::Account& opponent(int index);
    void befriend(const Server::Account& one, const Server::Account& other);

    // The round that the device's player has joined last
    Server::Round& round(const Device& device);
    Server::Seat& seat(const Device& device);
    /// A word that the player may lay now. Throws if there is none.
    Server::Word findWord(const Device& device, const Server::WordWish& wish = {});
    /// The first scripted opponent of the round lays a word now.
    Server::Word layOpponentWord(const Device& device, const Server::WordWish& wish = {});
    Server::Word offerSpecialHint(const Device& device);
    /// Sends the result now, whatever time is left.
    void finishRound(const Device& device);

    // The next message of a type, reply or push, to whichever device. Several calls take one message each, in turn.
    /// The request is not served, and is answered by an error with this text.
    void refuseNext(std::string_view type, const std::string& text);
    void dropNext(std::string_view type);
    void delayNext(std::string_view type, Server::Duration delay);
    void doubleNext(std::string_view type);
    /// May also assign a whole other message.
    void editNext(std::string_view type, std::function<void(Thrift::NetworkEvent&)> edit);

    // Messages out of the blue
    /// On the message's channel; without one, on the player's main channel.
    void push(const Device& device, const Thrift::NetworkEvent& event);
    void notify(const Device& device, Constants::In_Game_Notification_Type type, const std::string& content,
                const std::string& url = {});
    /// Any bytes, as they are.
    void pushBytes(const Device& device, std::string_view bytes);

    // What the server has received, from all devices, in order
    [[nodiscard]] int count(std::string_view type) const;
    [[nodiscard]] std::vector<Thrift::NetworkEvent> requests(std::string_view type) const;
    [[nodiscard]] const std::vector<std::string>& requestTypes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Support
