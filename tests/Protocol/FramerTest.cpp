/*
 * Checks that a byte stream is cut into messages at the delimiter __ZOV__ whatever the size of the
 * reads, and that a message over the maximum size counts as an overflow.
 */
#include "Protocol/Framer.h"

#include <gmock/gmock.h>

namespace {

using Protocol::Framer;
using testing::ElementsAre;

TEST(Framer, CutsTheSameMessagesHoweverTheStreamIsSplit) {
    // The earliest match wins: b___ZOV__ gives "b_", and the ZOV__ after it starts the next
    // message. The unfinished tail gives nothing.
    const std::string_view stream = "a\r\n__ZOV____ZOV__b___ZOV__ZOV__c__ZO__ZOV__partial__ZOV_";
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        Framer framer;
        std::vector<std::string> messages;
        for (std::size_t at = 0; at < stream.size(); at += size)
            std::ranges::move(framer.feed(stream.substr(at, size)), std::back_inserter(messages));
        EXPECT_THAT(messages, ElementsAre("a\r\n", "", "b_", "ZOV__c__ZO")) << "in reads of " << size;
    }
}

// In reads this small, a framer that searched from the start each time would not finish.
TEST(Framer, TakesAMessageOfTheMaximumSizeAndGivesUpBeyondIt) {
    const std::string read(64, 'x');
    Framer framer;
    for (std::size_t size = 0; size < Framer::maximumMessageSize; size += read.size())
        framer.feed(read);
    // Copied at the limit, so one framer can end its message there while the other goes a byte
    // past it.
    Framer overfed = framer;

    // These bytes may still become a delimiter, so they do not count as overflow.
    EXPECT_TRUE(framer.feed("__ZOV_").empty());
    EXPECT_EQ(framer.feed("_").size(), 1U);
    EXPECT_FALSE(framer.hasOverflowed());

    EXPECT_TRUE(overfed.feed("x__ZOV__a__ZOV__").empty());
    EXPECT_TRUE(overfed.hasOverflowed());
}

} // namespace
