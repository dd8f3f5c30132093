#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

/// The flat form of a trie, shared by its builder and its reader: a header, the nodes, then the text of all keys.
/// It is written by the same build that reads it, so it uses the machine's own byte order and hash.
namespace Libs::TrieFormat {

inline constexpr std::array<char, 8> magic{'T', 'L', 'K', 'T', 'R', 'I', 'E', '1'};

/// What a trie's file begins with.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t checksum;  ///< Of everything after the header.
    std::uint64_t nodeCount; ///< The last node is the root.
};

/// A node with the key that leads to it. Its children lie side by side, sorted by key.
struct Node {
    std::uint64_t keyOffset : 22;
    std::uint64_t keyLength : 7;
    std::uint64_t firstChild : 22;
    std::uint64_t childCount : 12;
    std::uint64_t W : 1; ///< A word ends here.
};
static_assert(sizeof(Node) == 8);

inline std::uint64_t checksumOf(std::string_view body) {
    return std::hash<std::string_view>{}(body);
}

} // namespace Libs::TrieFormat
