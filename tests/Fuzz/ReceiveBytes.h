#pragma once

#include "Helpers/ThriftHelper.h"
#include "Protocol/Framer.h"

#include <algorithm>
#include <stdexcept>

namespace Fuzz {

/// Takes bytes as the client takes them from its socket, in reads whose sizes the bytes themselves choose, and decodes
/// every message. Throws if the split made a difference.
inline void receiveBytes(std::string_view bytes) {
    Protocol::Framer framer;
    std::vector<std::string> messages;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::string_view read = rest.substr(0, 1 + static_cast<unsigned char>(rest.front()) % 32);
        rest.remove_prefix(read.size());
        std::ranges::move(framer.feed(read), std::back_inserter(messages));
    }
    if (messages != Protocol::Framer().feed(bytes))
        throw std::logic_error("The messages depend on how the stream was split.");

    for (const std::string& text : messages)
        Helpers::ThriftHelper::getTableMessage(text, [](const auto&) {});
}

} // namespace Fuzz
