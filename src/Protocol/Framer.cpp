/*
 * Keeps unfinished bytes between calls and cuts a message at each delimiter, until an overflow
 * ends the stream for good.
 */
#include "Protocol/Framer.h"

#include "Data/Definitions/Constants.h"

#include <algorithm>

namespace Protocol {

using Constants::Thrift_Sign;

std::string Framer::frame(std::string_view text) {
    return std::string(text).append(Thrift_Sign);
}

std::vector<std::string> Framer::feed(std::string_view bytes) {
    if (hasOverflowed_)
        return {};

    // What is already here has been searched; only its tail can be the start of a delimiter.
    constexpr std::size_t tail = Thrift_Sign.size() - 1;
    // Were the delimiter 4 bytes and 10 already held, the search would resume at 7, catching a
    // delimiter split between two feeds.
    const std::size_t searched = partial_.size() - std::min(partial_.size(), tail);
    partial_ += bytes;

    std::vector<std::string> messages;
    std::size_t start = 0;
    // An oversized message stops the loop and stays in partial_, where the size check below
    // catches it.
    for (std::size_t end = partial_.find(Thrift_Sign, searched);
         end != std::string::npos && end - start <= maximumMessageSize; end = partial_.find(Thrift_Sign, start)) {
        messages.emplace_back(partial_, start, end - start);
        start = end + Thrift_Sign.size();
    }
    partial_.erase(0, start);

    // The extra tail leaves room for a partly received delimiter after a message of full size.
    hasOverflowed_ = partial_.size() > maximumMessageSize + tail;
    if (hasOverflowed_)
        partial_.clear();
    return messages;
}

} // namespace Protocol
