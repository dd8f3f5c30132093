#pragma once

#include "Engine/Services/Network.h"

#include <functional>

namespace Engine {

/// Real connections. They are polled, so they need neither a window nor a running event loop; with one, each
/// connection also says when it has something to read, has closed, or has made room to send, so that a host whose
/// frames rest can wake.
class TcpNetwork : public Network {
public:
    explicit TcpNetwork(std::function<void()> onActivity = {}) : onActivity_(std::move(onActivity)) {}

    Connection connect(const std::string& host, std::uint16_t port, Duration timeout) override;

private:
    std::function<void()> onActivity_;
};

} // namespace Engine
