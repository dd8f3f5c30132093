#pragma once

#include "Models/Wire.h"

#include <cstdint>

namespace Thrift {
class AchievementModel;
class LetterModel;
class LotteryModel;
class LotteryPrizeModel;
class PlayerModel;
class WordModel;
} // namespace Thrift

/// A received field in its plain form, absent unless it was set. Thrift keeps whether a field is set apart from its
/// value, under the same name; only a macro can say both at once.
#define FIELD(record, field)                                                                                           \
    ((record).__isset.field ? std::optional(Helpers::ThriftFields::plain((record).field)) : std::nullopt)

/// The codec's own: each kind of received value in the form in which the game holds it.
namespace Helpers::ThriftFields {

template <class Number>
requires std::is_same_v<Number, bool> || std::is_same_v<Number, int> || std::is_same_v<Number, double>
    Number plain(Number value) {
    return value;
}

/// An id, as decimal text.
std::string plain(std::int64_t id);
/// With U+FFFD in place of whatever is not UTF-8.
std::string plain(const std::string& text);

Wire::LetterModel plain(const Thrift::LetterModel& from);
Wire::WordModel plain(const Thrift::WordModel& from);
Wire::PlayerModel plain(const Thrift::PlayerModel& from);
Wire::AchievementModel plain(const Thrift::AchievementModel& from);
Wire::LotteryPrizeModel plain(const Thrift::LotteryPrizeModel& from);
Wire::LotteryModel plain(const Thrift::LotteryModel& from);

template <class Element>
auto plain(const std::vector<Element>& from) {
    std::vector<decltype(plain(from.front()))> list;
    list.reserve(from.size());
    for (const Element& element : from)
        list.push_back(plain(element));
    return list;
}

} // namespace Helpers::ThriftFields
