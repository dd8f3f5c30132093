/*
 * Spoils events at the level of Thrift's binary protocol, where each value comes with its type and
 * needs no code of its own per message. mutated() writes the event to one tape, a Mutator copies
 * it to a second with damage on the way, and the second is read back as an event. The copy keeps a
 * valid structure: values, missing fields and list lengths go wrong, not the encoding.
 */
#include "Simulation/Mutation.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <limits>
#include <utility>

namespace Simulation {
namespace {

using namespace apache::thrift::protocol;
using apache::thrift::transport::TMemoryBuffer;

// The buffer must stay declared before the protocol, which is built on it.
struct Tape {
    std::shared_ptr<TMemoryBuffer> bytes = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol{bytes};
};

/// Copies one value from a tape to another, and spoils some of what it holds on the way.
class Mutator {
public:
    // The share is the chance of damage for a field of a nested struct. At 0.3, a field of the
    // envelope has 0.06.
    Mutator(TProtocol& in, double share, Dice& dice) : in_(in), share_(share), dice_(dice) {}

    /// A message with a spoilt envelope gets nowhere, so that is left alone more often.
    void copyEnvelope(TProtocol& out) { copyStruct(out, share_ / 5); }

private:
    // A spoilt struct is not replaced; its fields just get a chance of 0.5 each. Whatever type is
    // not named here is read as a double, so a new field type in the messages needs a branch of
    // its own.
    void copy(TProtocol& out, TType type, bool spoils) {
        if (type == T_STRUCT) {
            copyStruct(out, spoils ? 0.5 : share_);
        } else if (type == T_LIST) {
            copyList(out, spoils);
        } else if (type == T_STRING) {
            const auto text = read(&TProtocol::readBinary);
            out.writeBinary(spoils ? absurdText(dice_) : text);
        } else if (type == T_BOOL) {
            out.writeBool(read<bool>(&TProtocol::readBool) != spoils);
        } else if (type == T_I32) {
            out.writeI32(spoilt(read(&TProtocol::readI32), spoils));
        } else if (type == T_I64) {
            out.writeI64(spoilt(read(&TProtocol::readI64), spoils));
        } else {
            using Limits = std::numeric_limits<double>;
            const double number = read(&TProtocol::readDouble);
            out.writeDouble(spoils ? dice_.oneOf({-1.0, 1e300, Limits::infinity(), Limits::quiet_NaN()}) : number);
        }
    }

    void copyStruct(TProtocol& out, double share) {
        std::string name;
        TType type{};
        std::int16_t id = 0;
        for (in_.readFieldBegin(name, type, id); type != T_STOP; in_.readFieldBegin(name, type, id)) {
            // At a share of 0.2, about 7% of the fields are left out and 13% are spoilt.
            const bool spoils = dice_.chance(share);
            if (spoils && dice_.chance(0.35)) {
                // The value still has to be consumed, or its bytes would be read as the next
                // field's header.
                in_.skip(type);
            } else {
                out.writeFieldBegin("", type, id);
                copy(out, type, spoils);
            }
        }
        out.writeFieldStop();
    }

    /// A spoilt list has one element spoilt, or another length: its elements are repeated to fill a longer one.
    void copyList(TProtocol& out, bool spoils) {
        TType type{};
        std::uint32_t size = 0;
        in_.readListBegin(type, size);
        const bool resizes = spoils && size > 0 && dice_.chance(0.7);
        const int victim = spoils && !resizes ? dice_.integer(0, static_cast<int>(size)) : -1;

        // Each element is copied to bytes of its own so that it can be repeated. All are read even
        // if the list gets shorter, which leaves the input at the end of the list.
        std::vector<std::string> elements;
        for (int index = 0; std::cmp_less(index, size); ++index) {
            Tape element;
            copy(element.protocol, type, index == victim);
            elements.push_back(element.bytes->getBufferAsString());
        }
        // The size is above 0 here, so size - 1 cannot wrap around. If 3 elements become 4, the
        // fourth is element 3 % 3 = 0 again.
        if (resizes)
            size = dice_.oneOf({0U, 0U, 1U, size - 1, size + 1, size + 30});
        out.writeListBegin(type, size);
        for (std::uint32_t index = 0; index < size; ++index) {
            const std::string& element = elements[index % elements.size()];
            out.getTransport()->write(reinterpret_cast<const std::uint8_t*>(element.data()), element.size());
        }
    }

    // The value's type follows from the reader passed in. readBool is overloaded, so its caller
    // has to name bool.
    template <class Value>
    Value read(std::uint32_t (TProtocol::*reader)(Value&)) {
        Value value{};
        (in_.*reader)(value);
        return value;
    }

    template <class Integer>
    Integer spoilt(Integer number, bool spoils) {
        using Limits = std::numeric_limits<Integer>;
        if (!spoils)
            return number;
        // Flipping the lowest bit gives a close neighbour: 6 becomes 7, and 7 becomes 6.
        return dice_.oneOf<Integer>(
            {0, -1, number ^ 1, dice_.integer(1, 6), dice_.integer(7, 200), 1'000'000, Limits::max(), Limits::min()});
    }

    TProtocol& in_;
    double share_;
    Dice& dice_;
};

} // namespace

Thrift::NetworkEvent mutated(const Thrift::NetworkEvent& event, double share, Dice& dice) {
    Tape original;
    Tape copy;
    event.write(&original.protocol);
    Mutator(original.protocol, share, dice).copyEnvelope(copy.protocol);
    Thrift::NetworkEvent result;
    result.read(&copy.protocol);
    return result;
}

std::string absurdText(Dice& dice) {
    using namespace std::string_literals;
    // Spelled out in bytes because the character is invisible and would reorder the text around it
    // in an editor.
    const std::string rightToLeftOverride{'\xE2', '\x80', '\xAE'};
    // The s suffix keeps the zero byte inside "a\0b", where a plain C string would end. Some
    // pieces are broken UTF-8, such as a character cut off after two of three bytes.
    const std::string piece = dice.oneOf({""s, " "s, "\n"s, "W"s, "کلمه "s, "\xD8"s, "\xFF\xFE"s, "س\xE2\x80"s, "a\0b"s,
                                          rightToLeftOverride, "🦉"s, "%s%n"s, "../"s, "\"\\"s, "__ZOV__"s, "-1"s});
    std::string text;
    for (int times = dice.oneOf({1, 1, 3, 40, 1000}); times > 0; --times)
        text += piece;
    return text;
}

} // namespace Simulation
