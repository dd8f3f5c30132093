#include "Libs/Trie.h"

#include "Libs/TrieFormat.h"
#include "Libs/TrieKeys.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Libs {

using TrieFormat::Header;

namespace {

[[noreturn]] void refuse(const char* fault) {
    throw std::runtime_error(std::string("The dictionary is damaged: ") + fault + ".");
}

/// Checked at every read, so that a file that only seems sound is never read outside of.
void check(bool sound, const char* fault) {
    if (!sound) [[unlikely]]
        refuse(fault);
}

} // namespace

Trie Trie::createTrie(std::string bytes) {
    Header header{};
    check(bytes.size() >= sizeof header, "it is too short");
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view body = std::string_view(bytes).substr(sizeof header);
    check(header.magic == TrieFormat::magic, "it is another kind of file");
    check(header.nodeCount > 0 && header.nodeCount == body.size() / sizeof(Node) && body.size() % sizeof(Node) == 0,
          "nodes are missing");
    check(header.checksum == TrieFormat::checksumOf(body), "its checksum is wrong");

    Trie trie;
    trie.bytes_ = std::move(bytes);
    trie.nodeCount_ = header.nodeCount;
    // The checksum does not cover the header, but the root adds nothing to an empty key.
    check(trie.nodeAt(trie.nodeCount_ - 1).fresh == 0, "it has no root");
    return trie;
}

bool Trie::isWord(std::string_view word) const {
    TrieKeys keys(word);
    const auto node = descend(keys, std::numeric_limits<int>::max());
    return !word.empty() && node && node->W;
}

bool Trie::hasPrefix(std::string_view prefix) const {
    // The keys down to depth d spell the first 2d - 1 characters. One more character starts the next key.
    int length = 0;
    for (TrieKeys counted(prefix); counted.remain(); counted.next())
        ++length;
    TrieKeys keys(prefix);
    const auto node = descend(keys, (length + 1) / 2);
    if (!node || length % 2 == 1)
        return node.has_value();
    // The children in the range of numbers whose first bytes are those of this one character.
    const auto fresh = TrieFormat::freshOf(keys.fresh());
    if (!fresh)
        return false;
    const std::uint32_t rest = ~std::uint32_t{0} >> (8 * keys.fresh().size());
    const auto child = firstChildFrom(*node, *fresh);
    return child && (child->fresh & ~rest) == *fresh;
}

std::optional<Trie::Node> Trie::descend(TrieKeys& keys, int depth) const {
    if (nodeCount_ == 0)
        return std::nullopt;
    std::optional<Node> node = nodeAt(nodeCount_ - 1);
    for (; depth > 0 && keys.remain(); --depth, keys.next()) {
        const auto fresh = TrieFormat::freshOf(keys.fresh());
        if (!fresh)
            return std::nullopt;
        node = firstChildFrom(*node, *fresh);
        if (!node || node->fresh != *fresh)
            return std::nullopt;
    }
    return node;
}

std::optional<Trie::Node> Trie::firstChildFrom(const Node& parent, std::uint32_t fresh) const {
    const std::size_t end = parent.firstChild + parent.childCount;
    check(end <= nodeCount_, "a node lies outside it");
    std::size_t low = parent.firstChild;
    for (std::size_t high = end; low < high;) {
        const std::size_t middle = (low + high) / 2;
        if (nodeAt(middle).fresh < fresh)
            low = middle + 1;
        else
            high = middle;
    }
    return low < end ? std::optional(nodeAt(low)) : std::nullopt;
}

Trie::Node Trie::nodeAt(std::size_t index) const {
    Node node;
    std::memcpy(&node, bytes_.data() + sizeof(Header) + index * sizeof node, sizeof node);
    return node;
}

} // namespace Libs
