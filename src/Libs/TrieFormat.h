#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

/// The flat form of a trie, shared by its builder and its reader: a header, then the nodes.
/// It is written by the same build that reads it, so it uses the machine's own byte order.
namespace Libs::TrieFormat {

inline constexpr std::array<char, 8> magic{'T', 'L', 'K', 'T', 'R', 'I', 'E', '2'};

/// What a trie's file begins with.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t checksum;  ///< Of everything after the header.
    std::uint64_t nodeCount; ///< The last node is the root.
};

/// A node holds only what its key adds to its parent's (see TrieKeys), so that a look-up compares whole numbers
/// within the one array and reads no text. Its children lie side by side, sorted by `fresh`.
struct Node {
    std::uint32_t fresh; ///< See freshOf.
    std::uint32_t firstChild : 20;
    std::uint32_t childCount : 11;
    std::uint32_t W : 1; ///< A word ends here.
};
static_assert(sizeof(Node) == 8);

/// Up to four bytes of text as a number that orders as the text does: the first byte highest, the missing ones 0.
/// Two letters of the game fit; longer texts have no number.
inline std::optional<std::uint32_t> freshOf(std::string_view text) {
    if (text.size() > sizeof(std::uint32_t))
        return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t at = 0; at < sizeof number; ++at)
        number = number << 8U | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0U);
    return number;
}

/// Fletcher's sums over whole words: a flipped bit or two swapped words change it, and it runs as fast as the memory
/// can be read, a fraction of the time that reading the file takes.
inline std::uint64_t checksumOf(std::string_view body) {
    std::uint64_t sum = 0;
    std::uint64_t sumOfSums = 0;
    const auto add = [&](std::uint64_t word) {
        sum += word;
        sumOfSums += sum;
    };
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= body.size(); at += sizeof word) {
        std::memcpy(&word, body.data() + at, sizeof word);
        add(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, body.data() + at, body.size() - at);
    add(rest);
    return (sum ^ body.size()) * 0x9e3779b97f4a7c15ULL ^ sumOfSums;
}

} // namespace Libs::TrieFormat
