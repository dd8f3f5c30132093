#pragma once

#include "Engine/Services/Network.h"

namespace Engine {

/// Real connections. They are polled, so they need neither a window nor a running event loop.
class TcpNetwork : public Network {
public:
    Connection connect(const std::string& host, std::uint16_t port, Duration timeout) override;
};

} // namespace Engine
