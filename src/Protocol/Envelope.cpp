#include "Protocol/Envelope.h"

#include "Data/Definitions/Constants.h"

#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>

namespace Protocol {
namespace {

using apache::thrift::protocol::TJSONProtocol;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

/// Far more list elements than any real message has, and few enough to fit in memory whatever their type.
constexpr std::size_t maximumElementCount = 100'000;

/// Thrift's JSON reader, made safe against a peer that lies.
class GuardedReader : public TJSONProtocol {
public:
    explicit GuardedReader(std::string& text)
        : TJSONProtocol(std::make_shared<TMemoryBuffer>(reinterpret_cast<std::uint8_t*>(text.data()),
                                                        static_cast<std::uint32_t>(text.size()))),
          elementsLeft_(std::min(text.size() / 2, maximumElementCount)) {}

    /// The generated code allocates whatever count a list claims. TConfiguration's size limit is not enough: it
    /// judges each list alone, and its arithmetic overflows from 2^30 elements on.
    std::uint32_t readListBegin_virt(TType& elementType, std::uint32_t& size) override {
        const std::uint32_t bytes = readListBegin(elementType, size);
        if (size > elementsLeft_)
            throw TProtocolException(TProtocolException::SIZE_LIMIT);
        elementsLeft_ -= size;
        return bytes;
    }

    /// The library leaves a bool uninitialised when its digits are missing.
    std::uint32_t readBool_virt(bool& value) override { return readNarrowed(value); }

    /// The library asserts that a byte is in range.
    std::uint32_t readByte_virt(std::int8_t& value) override { return readNarrowed(value); }

    /// Unknown fields are skipped through the guards above too.
    std::uint32_t skip_virt(TType type) override { return apache::thrift::protocol::skip<TProtocol>(*this, type); }

private:
    template <class Narrow>
    std::uint32_t readNarrowed(Narrow& value) {
        std::int32_t wide = 0;
        const std::uint32_t bytes = readI32(wide);
        value = static_cast<Narrow>(wide);
        return bytes;
    }

    std::size_t elementsLeft_;
};

/// Respells the two JSON escapes that the library refuses: "\/", and "\u" with capital hex digits.
std::string withPlainEscapes(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t backslash; (backslash = text.find('\\')) != std::string::npos;) {
        plain += text.substr(0, backslash);
        text.remove_prefix(backslash);
        const std::string_view escape = text.substr(0, text.starts_with("\\u") ? 6 : 2);
        text.remove_prefix(escape.size());

        if (escape == "\\/")
            plain += '/';
        else if (escape.starts_with("\\u"))
            for (const char digit : escape)
                plain += digit >= 'A' && digit <= 'F' ? static_cast<char>(digit - 'A' + 'a') : digit;
        else
            plain += escape;
    }
    return plain += text;
}

/// A bad escape and a stray character come as the same exception; only the wording tells them apart.
bool isAboutAnEscape(std::string_view complaint) {
    return complaint.starts_with("Expected control char") || complaint.starts_with("Expected hex val") ||
           complaint.starts_with("Missing UTF-16");
}

} // namespace

std::string writeEnvelope(const Thrift::NetworkEvent& event) {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TJSONProtocol writer(buffer);
    event.write(&writer);
    std::string text = buffer->getBufferAsString();

    // An escape would hide the delimiter only until the server passed the string on to another player.
    for (std::size_t at = 0; (at = text.find(Constants::Thrift_Sign, at)) != std::string::npos;)
        text[at + Constants::Thrift_Sign.find('Z')] = 'z';
    return text;
}

Thrift::NetworkEvent readEnvelope(std::string_view text) {
    std::string plain = withPlainEscapes(text);
    Thrift::NetworkEvent event;
    try {
        GuardedReader reader(plain);
        event.read(&reader);
    } catch (const TTransportException&) {
        throw UnreadableEnvelope("A message ends before its envelope does.");
    } catch (const TProtocolException& error) {
        if (error.getType() == TProtocolException::SIZE_LIMIT || error.getType() == TProtocolException::DEPTH_LIMIT)
            throw UnreadableEnvelope("A message claims more than it can hold.");
        if (isAboutAnEscape(error.what()))
            throw UnreadableEnvelope("A message holds an escape that the protocol does not define.");
        throw SyntaxError();
    }
    return event;
}

} // namespace Protocol
