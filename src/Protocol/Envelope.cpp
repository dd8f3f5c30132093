#include "Protocol/Envelope.h"

#include "Data/Definitions/Constants.h"

#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <charconv>
#include <cmath>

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
    GuardedReader(std::string_view text, const std::shared_ptr<TMemoryBuffer>& buffer)
        : TJSONProtocol(buffer), text_(text), buffer_(*buffer),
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

    // The library clamps a number beyond its type's range to the nearest end, and narrows a byte or a bool from an
    // i32 unchecked; such a number is as malformed as a fraction in place of an integer.

    /// The library leaves a bool uninitialised when its digits are missing.
    std::uint32_t readBool_virt(bool& value) override {
        std::int32_t wide = 0;
        const std::uint32_t bytes = readI32(wide);
        if (wide != 0 && wide != 1)
            throw TProtocolException(TProtocolException::INVALID_DATA, "Expected a bool");
        value = wide == 1;
        return bytes;
    }

    /// The library asserts that a byte is in range.
    std::uint32_t readByte_virt(std::int8_t& value) override { return checked(value, &TJSONProtocol::readI32); }
    std::uint32_t readI16_virt(std::int16_t& value) override { return checked(value, &TJSONProtocol::readI16); }
    std::uint32_t readI32_virt(std::int32_t& value) override { return checked(value, &TJSONProtocol::readI32); }
    std::uint32_t readI64_virt(std::int64_t& value) override { return checked(value, &TJSONProtocol::readI64); }
    std::uint32_t readDouble_virt(double& value) override { return checked(value, &TJSONProtocol::readDouble); }

    /// Unknown fields are skipped through the guards above too.
    std::uint32_t skip_virt(TType type) override { return apache::thrift::protocol::skip<TProtocol>(*this, type); }

private:
    /// Reads a number as Wide, and then its digits once more, from the text, as a Number.
    template <class Number, class Wide = Number>
    std::uint32_t checked(Number& value, std::uint32_t (TJSONProtocol::*read)(Wide&)) {
        const std::size_t start = position();
        Wide wide{};
        const std::uint32_t bytes = (this->*read)(wide);
        // Before the digits stand a separator and, for a map's key, a quotation mark; after them, one byte looked
        // ahead.
        std::string_view literal = text_.substr(start, position() - start);
        literal.remove_prefix(std::min(literal.find_first_not_of(":,"), literal.size()));
        const bool isQuoted = literal.starts_with('"');
        literal.remove_prefix(isQuoted ? 1 : 0);
        literal = literal.substr(0, literal.find_first_not_of("+-.0123456789Ee"));
        literal.remove_prefix(literal.starts_with('+') ? 1 : 0);

        const bool isSpelledOut = isQuoted && !std::isfinite(static_cast<double>(wide)); // "NaN", "-Infinity"
        Number parsed{};
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), parsed);
        if (!isSpelledOut && (error != std::errc() || end != literal.data() + literal.size()))
            throw TProtocolException(TProtocolException::INVALID_DATA, "Expected a number within its type's range");
        value = static_cast<Number>(wide);
        return bytes;
    }

    [[nodiscard]] std::size_t position() const { return text_.size() - buffer_.available_read(); }

    std::string_view text_;
    const TMemoryBuffer& buffer_;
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
    // Whitespace around the envelope is JSON's; anything else beside it makes the text something other than a message.
    constexpr std::string_view whitespace = " \t\n\r";
    text.remove_prefix(std::min(text.find_first_not_of(whitespace), text.size()));
    text = text.substr(0, text.find_last_not_of(whitespace) + 1);

    std::string plain = withPlainEscapes(text);
    Thrift::NetworkEvent event;
    try {
        const auto buffer = std::make_shared<TMemoryBuffer>(reinterpret_cast<std::uint8_t*>(plain.data()),
                                                            static_cast<std::uint32_t>(plain.size()));
        GuardedReader reader(plain, buffer);
        event.read(&reader);
        if (buffer->available_read() != 0)
            throw SyntaxError();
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
