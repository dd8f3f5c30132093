#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Support {

/// The far end of a real connection, on a free loopback port, for one client at a time.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    void answer();
    void hangUp();
    void stopListening();
    void write(std::string_view bytes) const;
    /// What has arrived, if anything does within a millisecond.
    std::string read() const;

    std::uint16_t port = 0;

private:
    int listener_;
    int client_ = -1;
};

} // namespace Support
