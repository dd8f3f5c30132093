#pragma once

#include <TNetworkEventModel_types.h>

#include <stdexcept>
#include <string>
#include <string_view>

/// Between a NetworkEvent and its text in Thrift's JSON protocol.
namespace Protocol {

/// A text is not a well-formed envelope. The message says why and never quotes the text.
class UnreadableEnvelope : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A character stands where the protocol expects another: the text is broken or foreign.
class SyntaxError : public UnreadableEnvelope {
public:
    SyntaxError() : UnreadableEnvelope("A message holds a character that the protocol does not expect.") {}
};

/// The text without the delimiter. It never holds the delimiter either: a string that did is altered.
std::string writeEnvelope(const Thrift::NetworkEvent& event);

/// Safe on any bytes, in bounded memory. Throws UnreadableEnvelope.
Thrift::NetworkEvent readEnvelope(std::string_view text);

} // namespace Protocol
