/*
 * Runs the relay connection from a frame handler that reads, writes what is waiting and then hands
 * on a message. Publications wait in outgoing_ while the connection is usable and in held_ from
 * its loss until the login is answered; onConnectionLost moves them one way and releaseHeld the
 * other. isHolding_ is true from the moment an attempt is planned until that answer, and keeps a
 * second attempt from starting beside it. Callbacks may call back into the object, so queues are
 * brought up to date before they run.
 */
#include "Libs/RelayboxLibrary.h"

#include "Data/Definitions/Constants.h"
#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Network.h"
#include "Helpers/ThriftHelper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Libs {
namespace {

using Constants::Relaybox_Max_Retry_Count;
using Protocol::Framer;
using Status = Engine::Socket::Status;

constexpr auto connectTimeout = 5s;
constexpr auto controlMessageTimeout = 3s;
/// Everything is held until the login is answered, so a login that never is must count as another loss.
constexpr auto loginTimeout = 10s;
/// By the number of attempts that have failed.
constexpr std::array reconnectionDelays{1000ms, 2000ms, 3000ms, 4000ms};

// With the limit below, one call of receive asks for at most 256 times 64 KiB, which is 16 MiB.
constexpr std::size_t readSize = 64 << 10;
/// A peer that never pauses must not hold up the frame for ever.
constexpr int maximumReadsAtOnce = 256;

constexpr auto always = [](const auto&) { return true; };

} // namespace

RelayboxLibrary::RelayboxLibrary(Engine::Runtime& runtime, std::function<void(const std::string&)> messageHandler)
    : runtime_(runtime), messageHandler_(std::move(messageHandler)), scope_(runtime), reconnection_(runtime) {
    // The network wakes the host when something arrives.
    scope_.eachFrameThatRuns([this](Engine::Duration) { enterFrame(); });
}

bool RelayboxLibrary::connect(std::string serverAddress, std::uint16_t portNumber) {
    Engine::require(!serverAddress.empty(), "serverAddress must be provided for connecting.");
    Engine::require(portNumber != 0, "portNumber must be provided for connecting.");
    log("..:: Connect function called ::..");
    // The address is taken by value, so attemptReconnection can pass serverAddress_ itself and
    // have it moved back here.
    serverAddress_ = std::move(serverAddress);
    portNumber_ = portNumber;

    auto connection = runtime_.services().network.connect(serverAddress_, portNumber_, connectTimeout);
    socket_ = std::move(connection.socket);
    if (!socket_) {
        log("Not Connected");
        log(" Connection Error: " + connection.error);
        return false;
    }
    ++lastWritten_.connection;
    return true;
}

void RelayboxLibrary::close() {
    scope_.close();
    reconnection_.close();
    // disconnect clears outgoing_ without telling anyone, so the callbacks have to hear of it
    // first.
    giveUpIf(outgoing_, always);
    giveUpIf(held_, always);
    disconnect();
}

void RelayboxLibrary::log(std::string_view line) const {
    runtime_.services().console.writeLine(line);
}

// Receiving

void RelayboxLibrary::enterFrame() {
    receive();
    flush();
    handOnNextMessage();
}

void RelayboxLibrary::receive() {
    for (int reads = 0; socket_ && reads < maximumReadsAtOnce; ++reads) {
        std::string bytes;
        const Status status = socket_->receive(bytes, readSize);
        // The bytes are used before the status is looked at, so that messages which arrive
        // together with the end of the connection are still handed on.
        std::ranges::move(framer_.feed(bytes), std::back_inserter(received_));
        if (status != Status::Open || framer_.hasOverflowed())
            onConnectionLost();
        else if (bytes.empty())
            return;
    }
}

void RelayboxLibrary::handOnNextMessage() {
    if (received_.empty())
        return;
    const std::string text = std::move(received_.front());
    received_.pop_front();
    log(" .: Extracted Message :. ");
    messageHandler_(text);

    // Posted only now, so that what the handler put off (a change of scene) comes before the next message.
    scope_.post([this] { handOnNextMessage(); });
}

// Subscriptions

bool RelayboxLibrary::subscribeTo(const std::string& channel, Callback callback) {
    Engine::require(!channel.empty(), "Channel name must be provied for subscribing.");
    // Recorded before the socket is looked at, because attemptReconnection subscribes to every key
    // of this map. A repeated call keeps a living owner's callback but still sends the
    // subscription again.
    if (Callback& recorded = callbacks_[channel]; !recorded.owner.isAlive())
        recorded = std::move(callback);
    if (!socket_) {
        log(" .: Failed To reconnect after " + std::to_string(Relaybox_Max_Retry_Count) + " times.");
        return false;
    }
    sendControlMessage(NetworkEventTypesData::Subscribe, channel);
    return true;
}

void RelayboxLibrary::unsubscribeFrom(const std::string& channel) {
    // Erased even if the message below cannot be sent, so a later connection does not subscribe to
    // the channel again.
    callbacks_.erase(channel);
    sendControlMessage(NetworkEventTypesData::Unsubscribe, channel);
}

RelayboxLibrary::Callback RelayboxLibrary::callbackOf(const std::string& channel) const {
    const auto found = callbacks_.find(channel);
    return found == callbacks_.end() ? Callback{} : found->second;
}

void RelayboxLibrary::sendControlMessage(std::string_view type, const std::string& channel) {
    if (!socket_ || !socket_->waitUntilWritable(controlMessageTimeout))
        return;
    const std::chrono::sys_seconds now{runtime_.services().clock.now()};
    publishAhead(Helpers::ThriftHelper::getJSONMessage(type, channel, {}, now));
}

// Publishing

bool RelayboxLibrary::publish(std::string_view text, OnWritten onWritten) {
    // A write to a peer that has gone can seem to succeed; only a read tells.
    receive();
    if (socket_ && !isHolding_) {
        // The extra try pays for the loss that would move this publication to held_. With a limit
        // of 3 it starts at 4 and has 3 after that loss, as many as one that is held from the
        // start.
        outgoing_.push_back({.bytes = Framer::frame(text),
                             .triesLeft = 1 + Relaybox_Max_Retry_Count,
                             .onWritten = std::move(onWritten)});
        return flush();
    }
    // Queued before reconnect is called, which gives up everything held, this one included, when
    // no delay is left.
    held_.push_back(
        {.bytes = Framer::frame(text), .triesLeft = Relaybox_Max_Retry_Count, .onWritten = std::move(onWritten)});
    if (!isHolding_)
        reconnect();
    return false;
}

void RelayboxLibrary::publishAhead(std::string_view text) {
    if (!socket_)
        return;
    // triesLeft stays at 1, so the first loss brings it to 0 and drops the message instead of
    // repeating an old login or subscription on the next connection.
    outgoing_.push_back({.bytes = Framer::frame(text)});
    flush();
}

bool RelayboxLibrary::isHeld(std::string_view text) const {
    return std::ranges::find(held_, Framer::frame(text), &Outgoing::bytes) != held_.end();
}

void RelayboxLibrary::withdraw(std::string_view text) {
    giveUpIf(held_, [bytes = Framer::frame(text)](Outgoing& held) { return held.bytes == bytes; });
}

void RelayboxLibrary::withdrawAll() {
    giveUpIf(held_, always);
}

void RelayboxLibrary::giveUpIf(std::deque<Outgoing>& publications, const std::function<bool(Outgoing&)>& isGivenUp) {
    std::deque<Outgoing> givenUp;
    // The predicate runs exactly once for each publication, which the countdown in
    // onConnectionLost relies on, and those that stay keep their order. The callbacks wait until
    // the queue is rebuilt, since they may publish or withdraw.
    for (Outgoing& publication : std::exchange(publications, {}))
        (isGivenUp(publication) ? givenUp : publications).push_back(std::move(publication));
    for (const Outgoing& publication : givenUp) {
        if (publication.onWritten)
            publication.onWritten(std::nullopt);
    }
}

bool RelayboxLibrary::flush() {
    while (socket_ && !outgoing_.empty()) {
        const std::string_view rest = std::string_view(outgoing_.front().bytes).substr(writtenOfFirst_);
        const Engine::Socket::Sent sent = socket_->send(rest);
        // Nothing of this message is on the wire, so it alone is given up and the connection
        // stays. After a partial write the peer would be left in the middle of a message, and the
        // connection counts as lost.
        if (sent.status == Status::Failed && writtenOfFirst_ == 0) {
            giveUpIf(outgoing_,
                     [first = &outgoing_.front()](const Outgoing& publication) { return &publication == first; });
            return false;
        }
        if (sent.status != Status::Open) {
            onConnectionLost();
            return false;
        }
        // If 60 of 100 bytes were taken, the next frame goes on from byte 60. The result is still
        // true, as the connection has the message in hand.
        if (sent.bytes < rest.size()) {
            writtenOfFirst_ += sent.bytes;
            break;
        }
        // The entry is removed and counted before its callback runs, because the callback may
        // publish and so enter flush again.
        const OnWritten onWritten = std::move(outgoing_.front().onWritten);
        outgoing_.pop_front();
        writtenOfFirst_ = 0;
        ++lastWritten_.ordinal;
        if (onWritten)
            onWritten(lastWritten_);
    }
    return true;
}

// Losing the connection and getting it back

void RelayboxLibrary::disconnect() {
    socket_.reset();
    // Half a message from the old connection must not be joined to the first bytes of the new one.
    framer_ = {};
    outgoing_.clear();
    writtenOfFirst_ = 0;
}

void RelayboxLibrary::onConnectionLost() {
    // The server cannot have acted on a message whose delimiter it never got, so that one goes again whole.
    held_.insert(held_.begin(), std::make_move_iterator(outgoing_.begin()), std::make_move_iterator(outgoing_.end()));
    giveUpIf(held_, [](Outgoing& held) { return --held.triesLeft == 0; });

    disconnect();
    reconnection_.clear();
    isHolding_ = false;
    if (!held_.empty())
        reconnect();
}

void RelayboxLibrary::renewConnection() {
    if (socket_ && !isHolding_)
        onConnectionLost();
    // onConnectionLost reconnects only if something is held; this covers the case where nothing
    // is.
    if (!isHolding_)
        reconnect();
}

void RelayboxLibrary::reconnect() {
    // The bound also keeps the index inside the array: after two failures the wait is 3000 ms,
    // after four there is none left.
    isHolding_ = reconnectCounter_ < std::ssize(reconnectionDelays);
    if (isHolding_)
        reconnection_.after(reconnectionDelays[reconnectCounter_], [this] { attemptReconnection(); });
    else
        giveUpIf(held_, always);
}

void RelayboxLibrary::attemptReconnection() {
    if (connect(serverAddress_, portNumber_)) {
        reconnectCounter_ = 0;
        for (const auto& [channel, callback] : callbacks_)
            sendControlMessage(NetworkEventTypesData::Subscribe, channel);
        // Sending a subscription can itself find the connection lost, and onConnectionLost has
        // then already planned what follows.
        if (!socket_)
            return;
        // Set before the dispatch, so that an answer given at once finds the timeout there to
        // clear. The counter is back at 0 by now, so it is triesLeft that ends a series of
        // unanswered logins.
        reconnection_.after(loginTimeout, [this] { onConnectionLost(); });
        runtime_.dispatch(NetworkEventTypesData::Network_Reconnection{reconnection_.guard([this] { releaseHeld(); })});
    } else if (++reconnectCounter_ < Relaybox_Max_Retry_Count) {
        reconnect();
    } else {
        isHolding_ = false;
        giveUpIf(held_, always);
        runtime_.dispatch(NetworkEventTypesData::Network_Error{});
    }
}

void RelayboxLibrary::releaseHeld() {
    reconnection_.clear();
    isHolding_ = false;
    std::ranges::move(held_, std::back_inserter(outgoing_));
    held_.clear();
    // Reading first finds a connection that has gone before anything is written to it; the
    // publications then return to held_ with one try less, and flush has nothing to do.
    receive();
    flush();
}

} // namespace Libs
