/*
 * Connects a game server with fake devices inside one process and on one clock, so that tests need
 * neither a network nor real time. frame() runs the devices, and then serve() moves the clock on,
 * takes in what they have sent and hands out the server's answers. Each connection has a pipe for
 * either direction, which applies the latency and the limit per frame of the device's line.
 * Refusals and faults wait by message type until a message of that type uses them up. A device
 * must be attached before the other calls can find it.
 */
#include "Support/StandIn.h"

#include "Engine/Headless/Device.h"
#include "Libs/Trie.h"
#include "server/GameServer.h"
#include "server/Messages.h"
#include "server/Play.h"
#include "server/Referee.h"

#include <algorithm>
#include <deque>
#include <list>
#include <ranges>
#include <utility>

namespace Support {

namespace {

/// One direction of a connection.
class Pipe {
public:
    // Stamps new bytes with the time they land, moves those that are due to the arrived ones and
    // gives out a limited share of these. With a latency of 100 ms, bytes sent at 1000 ms come out
    // in the first call from 1100 ms on. With 10 bytes per frame, 25 bytes take three calls: 10,
    // 10 and 5.
    std::string carry(std::string sent, Engine::Duration now, const StandIn::Line& line) {
        if (!sent.empty())
            underWay_.emplace_back(now + line.latency, std::move(sent));
        // Stops at the first entry that is not due, so bytes stay in order even if the latency is
        // lowered while some are under way.
        for (; !underWay_.empty() && underWay_.front().first <= now; underWay_.pop_front())
            arrived_ += underWay_.front().second;
        std::string delivered = arrived_.substr(0, line.bytesPerFrame);
        arrived_.erase(0, delivered.size());
        return delivered;
    }

    // Bytes held back by the limit per frame count as well as those still under way.
    bool isEmpty() const { return underWay_.empty() && arrived_.empty(); }

private:
    std::deque<std::pair<Engine::Duration, std::string>> underWay_;
    std::string arrived_;
};

// The ends are shared with the device's fake network. Bytes and the flags for closing pass between
// the two sides through them.
struct Connection {
    std::shared_ptr<Engine::FakeConnection> ends;
    Server::ConnectionId id;
    Pipe up;
    Pipe down;
};

// A device with its line and its open connections. The player is 0 until a login or account() sets
// it, and it outlasts the connections, so that a test can still ask for the account and round of a
// device that is offline.
struct Attached {
    Engine::Device* device;
    StandIn::Line line;
    std::vector<Connection> connections;
    std::size_t accepted = 0;
    Server::PlayerId player = 0;
};

/// Takes the first entry for a message type out of a list of waiting ones.
template <class Value>
std::optional<Value> takeNext(std::multimap<std::string, Value>& waiting, const std::string& type) {
    // A multimap keeps equal keys in the order of insertion, so of two entries for one type the
    // older is used first.
    const auto next = waiting.lower_bound(type);
    if (next == waiting.end() || next->first != type)
        return std::nullopt;
    return std::move(waiting.extract(next).mapped());
}

} // namespace

struct StandIn::State {
    explicit State(const Server::Settings& settings) : server(settings, dictionary, serverTime()) {}

    // Rounded down to the server's unit, so the server's time is never ahead of the devices' time.
    Server::Time serverTime() const { return Server::Time(floor<Server::Duration>(now)); }

    Attached& attached(const Device& device) {
        // Compared by address and not by device id, which a test may change.
        const auto found = std::ranges::find(devices, &device, &Attached::device);
        Engine::require(found != devices.end(), "The device is not attached to the stand-in.");
        return *found;
    }

    void receiveFrom(Attached& phone) {
        const auto& made = phone.device->network.connections;
        // The count serves as an index into the device's own list of connections, so those taken
        // over earlier are not connected twice.
        for (; phone.accepted < made.size(); ++phone.accepted)
            phone.connections.push_back({made[phone.accepted], server.connect()});
        for (Connection& connection : phone.connections) {
            // The sent bytes are taken out of the connection, so that they travel once. The pipe
            // is also called when nothing new was sent, since older bytes may be due.
            if (!server.receive(connection.id,
                                connection.up.carry(std::exchange(connection.ends->toServer, {}), now, phone.line)))
                connection.ends->isClosedByServer = true;
            // A session without a login leaves the player known from an earlier connection in
            // place.
            if (const Server::PlayerId player = server.world().relay.session(connection.id).player)
                phone.player = player;
        }
    }

    void sendTo(Attached& phone) {
        std::erase_if(phone.connections, [&](Connection& connection) {
            Engine::FakeConnection& ends = *connection.ends;
            // A close by the client waits until the bytes it sent before have reached the server.
            // A close by the server takes effect at once, and what is still in the pipes is lost.
            if (ends.isClosedByServer || (ends.isClosedByClient && connection.up.isEmpty())) {
                server.disconnect(connection.id);
                return true;
            }
            ends.toClient += connection.down.carry(server.takeOutput(connection.id), now, phone.line);
            return false;
        });
    }

    // Members are built in the order of their declaration, and the server's constructor uses the
    // time and the dictionary, so both must stay above it.
    Engine::Duration now = Engine::FakeClock().sinceEpoch;
    Libs::Trie dictionary = Libs::Trie::createTrie(Engine::FakeFiles().readAsset(Libs::dictionaryAsset).value());
    Server::GameServer server;
    // A list keeps its entries in place, so a reference from line() stays good while other devices
    // come and go.
    std::list<Attached> devices;
    int devicesEver = 0;
    bool isDown = false;
    std::multimap<std::string, std::string> refusals;
    std::multimap<std::string, std::function<void(Server::Outgoing&)>> faults;
    std::vector<Thrift::NetworkEvent> requests;
    std::vector<std::string> requestTypes;
};

StandIn::StandIn(const Server::Settings& settings) : state_(std::make_unique<State>(settings)) {
    state_->server.onRequest = [this](const Thrift::NetworkEvent& request) {
        // Logged before it may be refused, so count() and requests() include refused requests.
        state_->requests.push_back(request);
        state_->requestTypes.push_back(request.type);
        if (const auto text = takeNext(state_->refusals, request.type))
            throw Server::Refusal(*text);
    };
    world().relay.onSend = [this](Server::Outgoing& message) {
        if (const auto fault = takeNext(state_->faults, message.event.type))
            (*fault)(message);
    };
}

StandIn::~StandIn() = default;

void StandIn::attach(Device& device) {
    state_->devices.push_back({&device});
    // The count does not fall when a device is detached, so ids are not used again: after two
    // devices, one of them detached, the next is "device-3".
    device.system.reported.deviceId = "device-" + std::to_string(++state_->devicesEver);
    device.clock.sinceEpoch = state_->now;
    device.network.isReachable = !state_->isDown;
}

void StandIn::detach(const Device& device) {
    // This must come first, because cut() needs the entry that the next line removes.
    cut(device);
    state_->devices.remove_if([&device](const Attached& phone) { return phone.device == &device; });
}

void StandIn::frame(Engine::Duration elapsed) {
    for (Attached& phone : state_->devices)
        phone.device->frame(elapsed);
    // The devices have run already, so what they sent in this frame is served in it, and they can
    // react to the answers in the next.
    serve(elapsed);
}

void StandIn::serve(Engine::Duration elapsed) {
    state_->now += elapsed;
    state_->server.advanceTo(state_->serverTime());
    // Everything is received before anything is sent, so what one player's request causes for
    // another goes out in the same call, whichever was attached first.
    for (Attached& phone : state_->devices)
        state_->receiveFrom(phone);
    for (Attached& phone : state_->devices)
        state_->sendTo(phone);
}

void StandIn::advance(Engine::Duration duration, Engine::Duration frameTime) {
    // 250 ms in frames of 100 become 100, 100 and 50. The last frame is run after the loop, so
    // even a duration of zero runs one.
    for (; duration > frameTime; duration -= frameTime)
        frame(frameTime);
    frame(duration);
}

bool StandIn::advanceUntil(const std::function<bool()>& condition, Engine::Duration limit) {
    // The condition is checked before the first frame and once more after the last. With a limit
    // of zero it is checked without running any.
    for (; !condition(); limit -= Device::frameTime) {
        if (limit <= 0s)
            return false;
        frame(Device::frameTime);
    }
    return true;
}

StandIn::Line& StandIn::line(const Device& device) {
    return state_->attached(device).line;
}

void StandIn::cut(const Device& device) {
    Attached& phone = state_->attached(device);
    // What is due is exchanged one last time in both directions. Then the connections are marked
    // as closed, and the second sendTo() disconnects them from the server and drops them.
    state_->receiveFrom(phone);
    state_->sendTo(phone);
    for (const Connection& connection : phone.connections)
        connection.ends->isClosedByServer = true;
    state_->sendTo(phone);
}

void StandIn::setDown(bool isDown) {
    state_->isDown = isDown;
    for (const Attached& phone : state_->devices) {
        phone.device->network.isReachable = !isDown;
        if (isDown)
            cut(*phone.device);
    }
}

Server::Settings& StandIn::settings() {
    return world().settings;
}

Server::World& StandIn::world() {
    return state_->server.world();
}

Server::Account& StandIn::account(const Device& device) {
    Server::PlayerId& player = state_->attached(device).player;
    // A test may ask for the account before the device has logged in. It is then made under the
    // device's id.
    if (player == 0)
        player = world().addPlayer({.udid = device.system.reported.deviceId}).id;
    return world().accounts.change(player);
}

Server::Account& StandIn::addPlayer(const std::string& name) {
    return world().addPlayer({.name = name});
}

Server::Account& StandIn::opponent(int index) {
    // Player ids are taken to start at 1, so index 0 is the player with id 1.
    return world().accounts.change(index + 1);
}

void StandIn::befriend(const Server::Account& one, const Server::Account& other) {
    world().accounts.befriend(one.id, other.id);
}

Server::Round& StandIn::round(const Device& device) {
    const Server::PlayerId player = state_->attached(device).player;
    // A running round comes first. Otherwise the rounds are searched from the highest key down, so
    // a test can still look at the player's latest round after its end.
    if (Server::Round* running = world().roundOf(player))
        return *running;
    for (Server::Round& round : world().rounds | std::views::values | std::views::reverse)
        if (round.seatOf(player))
            return round;
    throw std::logic_error("The player is in no round.");
}

Server::Seat& StandIn::seat(const Device& device) {
    return *round(device).seatOf(state_->attached(device).player);
}

Server::Word StandIn::findWord(const Device& device, const Server::WordWish& wish) {
    // If no word meets the wish, value() throws and the test ends here.
    return round(device).findWord(seat(device), wish).value();
}

Server::Word StandIn::layOpponentWord(const Device& device, const Server::WordWish& wish) {
    Server::Round& game = round(device);
    for (Server::Seat& other : game.seats) {
        // Only the first scripted seat plays. Its word goes through the server's own play, so it
        // is the last in the seat's list afterwards.
        if (world().account(other.player).isScripted) {
            Server::Play::layWord(world(), game, other, game.findAnyWord(other, wish).value());
            return other.words.back();
        }
    }
    throw std::logic_error("The round has no scripted opponent.");
}

Server::Word StandIn::offerSpecialHint(const Device& device) {
    return Server::Play::offerSpecialHint(world(), round(device), seat(device)).value();
}

void StandIn::finishRound(const Device& device) {
    Server::Referee::finish(world(), round(device));
}

void StandIn::refuseNext(std::string_view type, const std::string& text) {
    state_->refusals.emplace(type, text);
}

void StandIn::dropNext(std::string_view type) {
    state_->faults.emplace(type, [](Server::Outgoing& message) { message.copies = 0; });
}

void StandIn::delayNext(std::string_view type, Server::Duration delay) {
    // Added to the delay that the message already has, not put in its place.
    state_->faults.emplace(type, [delay](Server::Outgoing& message) { message.delay += delay; });
}

void StandIn::doubleNext(std::string_view type) {
    state_->faults.emplace(type, [](Server::Outgoing& message) { message.copies = 2; });
}

void StandIn::editNext(std::string_view type, std::function<void(Thrift::NetworkEvent&)> edit) {
    state_->faults.emplace(type, [edit = std::move(edit)](Server::Outgoing& message) { edit(message.event); });
}

void StandIn::push(const Device& device, const Thrift::NetworkEvent& event) {
    // Without a channel, the event goes to the player through the relay. With one, it is framed as
    // it stands and written to the device's connections.
    if (event.channel.empty())
        world().relay.notify(account(device).id, {event});
    else
        pushBytes(device, Protocol::Framer::frame(Protocol::writeEnvelope(event)));
}

void StandIn::notify(const Device& device, Constants::In_Game_Notification_Type type, const std::string& content,
                     const std::string& url) {
    Thrift::NetworkEvent event = Server::notification(type, content);
    if (!url.empty())
        event.notificationData.__set_url(url);
    push(device, event);
}

void StandIn::pushBytes(const Device& device, std::string_view bytes) {
    // The bytes join the session's output, so they leave with the next serve() and are subject to
    // the line like any others.
    for (const Connection& connection : state_->attached(device).connections)
        world().relay.session(connection.id).output += bytes;
}

int StandIn::count(std::string_view type) const {
    return static_cast<int>(std::ranges::count(state_->requestTypes, type));
}

std::vector<Thrift::NetworkEvent> StandIn::requests(std::string_view type) const {
    std::vector<Thrift::NetworkEvent> matching;
    std::ranges::copy_if(state_->requests, std::back_inserter(matching),
                         [type](const Thrift::NetworkEvent& request) { return request.type == type; });
    return matching;
}

const std::vector<std::string>& StandIn::requestTypes() const {
    return state_->requestTypes;
}

} // namespace Support
