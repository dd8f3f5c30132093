#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Protocol {

/// Cuts a stream of bytes into messages at the delimiter, in time proportional to the bytes however they are split.
class Framer {
public:
    static constexpr std::size_t maximumMessageSize = 8 << 20;

    /// A message's text as it goes onto the stream.
    static std::string frame(std::string_view text);

    /// Takes the stream's next bytes and gives the messages that they complete, in order, without their delimiters.
    std::vector<std::string> feed(std::string_view bytes);

    /// Whether more than maximumMessageSize came without a delimiter. The stream is then beyond saving, and whatever
    /// is fed is ignored.
    [[nodiscard]] bool hasOverflowed() const { return hasOverflowed_; }

private:
    std::string partial_;
    bool hasOverflowed_ = false;
};

} // namespace Protocol
