/*
 * Turns the bytes that a fake connection holds into short texts, and takes the complete frames out
 * of its buffer.
 */
#include "Support/WireTap.h"

#include "Protocol/Envelope.h"
#include "Protocol/Framer.h"

namespace Support {

std::vector<std::string> takeWritten(Engine::FakeConnection& connection) {
    std::vector<std::string> messages = Protocol::Framer().feed(connection.toServer);
    for (std::string& text : messages) {
        // Measured before the text is rewritten; an unfinished frame stays for the next call.
        connection.toServer.erase(0, Protocol::Framer::frame(text).size());
        if (text.starts_with('{')) {
            const Thrift::NetworkEvent event = Protocol::readEnvelope(text);
            text = event.type + " " + event.channel;
        }
    }
    return messages;
}

} // namespace Support
