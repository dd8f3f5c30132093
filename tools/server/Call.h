#pragma once

#include "server/World.h"

#include <optional>
#include <stdexcept>

namespace Server {

/// Ends the serving of a request. Its text, in Persian, goes back as an "error" for the player to read.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline void refuseUnless(bool condition, const char* text) {
    if (!condition)
        throw Refusal(text);
}

template <class Value>
Value valueOrRefuse(std::optional<Value> value, const char* text) {
    if (!value)
        throw Refusal(text);
    return *std::move(value);
}

/// One request while it is served. The reply already has the request's type and channel.
struct Call {
    World& world;
    Session& session;
    const Thrift::NetworkEvent& request;
    Thrift::NetworkEvent reply;

    /// Who is asking is known from the connection's login, never from an id in the request.
    [[nodiscard]] const Account& player() const {
        refuseUnless(session.player != 0, "اول باید وارد بازی بشی.");
        return world.account(session.player);
    }

    [[nodiscard]] Account& playerToChange() const { return world.accounts.change(player().id); }

    [[nodiscard]] const Account& playerWithId(PlayerId id) const {
        refuseUnless(world.accounts.byId.contains(id), "این بازیکن پیدا نشد.");
        return world.account(id);
    }

    /// A round in which the asker has a seat.
    [[nodiscard]] Round& round(std::int64_t id) const {
        const auto round = world.rounds.find(id);
        refuseUnless(round != world.rounds.end() && round->second.seatOf(player().id) != nullptr, "این بازی پیدا نشد.");
        return round->second;
    }
};

} // namespace Server
