#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Libs {

namespace TrieFormat {
struct Node;
}
class TrieKeys;

/// Where the build leaves the game's word list, as a flat trie.
inline constexpr std::string_view dictionaryAsset = "Assets/Data/DictionaryData.bin";

/// A set of words that is read straight from its flat form (see TrieFormat.h): nothing is parsed or built at start-up.
class Trie {
public:
    /// A trie without words.
    Trie() = default;

    /// Takes over the bytes of a flat trie. Throws std::runtime_error if they are damaged.
    static Trie createTrie(std::string bytes);

    [[nodiscard]] bool isWord(std::string_view word) const;

    /// Whether some word starts with these characters or consists of them.
    [[nodiscard]] bool hasPrefix(std::string_view prefix) const;

private:
    using Node = TrieFormat::Node;

    /// Of an index below nodeCount_, which the caller has made sure of.
    [[nodiscard]] Node nodeAt(std::size_t index) const;
    /// The first child whose number (TrieFormat::freshOf) is not below this one.
    [[nodiscard]] std::optional<Node> firstChildFrom(const Node& parent, std::uint32_t fresh) const;
    /// Follows the keys down to a depth, or until they run out, and leaves them at the first key not followed.
    [[nodiscard]] std::optional<Node> descend(TrieKeys& keys, int depth) const;

    std::string bytes_;
    std::size_t nodeCount_ = 0;
};

} // namespace Libs
