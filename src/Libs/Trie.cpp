#include "Libs/Trie.h"

#include "Libs/TrieFormat.h"

#include <cstring>
#include <stdexcept>

namespace Libs {

using TrieFormat::Header;
using TrieFormat::keyAt;
using Utils::ToolBox::StringTools::stringUTFLength;

namespace {

void check(bool sound, const char* fault) {
    if (!sound)
        throw std::runtime_error(std::string("The dictionary is damaged: ") + fault + ".");
}

} // namespace

Trie Trie::createTrie(std::string bytes) {
    Header header{};
    check(bytes.size() >= sizeof header, "it is too short");
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view body = std::string_view(bytes).substr(sizeof header);
    check(header.magic == TrieFormat::magic, "it is another kind of file");
    check(header.nodeCount > 0 && header.nodeCount <= body.size() / sizeof(Node), "nodes are missing");
    check(header.checksum == TrieFormat::checksumOf(body), "its checksum is wrong");

    Trie trie;
    trie.bytes_ = std::move(bytes);
    trie.nodeCount_ = header.nodeCount;
    // The checksum does not cover the header, but only the root has no key.
    check(trie.nodeAt(trie.nodeCount_ - 1).keyLength == 0, "it has no root");
    return trie;
}

bool Trie::isWord(std::string_view word) const {
    const int length = stringUTFLength(word);
    const auto node = descend(word, length);
    // Bytes that belong to no character are in no key, so the last key must be the text's very end.
    return node && node->W && word.ends_with(keyOf(*node));
}

bool Trie::hasPrefix(std::string_view prefix) const {
    // The keys down to depth d spell the first 2d - 1 characters. One more character starts the next key.
    const int length = stringUTFLength(prefix);
    const int depth = (length + 1) / 2;
    const auto node = descend(prefix, depth);
    if (!node || length % 2 == 1)
        return node.has_value();
    const std::string_view key = keyAt(prefix, depth + 1);
    const auto child = firstChildFrom(*node, key);
    return child && keyOf(*child).starts_with(key);
}

std::optional<Trie::Node> Trie::descend(std::string_view word, int depth) const {
    if (nodeCount_ == 0)
        return std::nullopt;
    std::optional<Node> node = nodeAt(nodeCount_ - 1);
    for (int level = 1; level <= depth; ++level) {
        const std::string_view key = keyAt(word, level);
        node = firstChildFrom(*node, key);
        if (!node || keyOf(*node) != key)
            return std::nullopt;
    }
    return node;
}

std::optional<Trie::Node> Trie::firstChildFrom(const Node& parent, std::string_view key) const {
    const std::size_t end = parent.firstChild + parent.childCount;
    std::size_t low = parent.firstChild;
    for (std::size_t high = end; low < high;) {
        const std::size_t middle = (low + high) / 2;
        if (keyOf(nodeAt(middle)) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low < end ? std::optional(nodeAt(low)) : std::nullopt;
}

Trie::Node Trie::nodeAt(std::size_t index) const {
    check(index < nodeCount_, "a node lies outside it");
    Node node;
    std::memcpy(&node, bytes_.data() + sizeof(Header) + index * sizeof node, sizeof node);
    return node;
}

std::string_view Trie::keyOf(const Node& node) const {
    const std::size_t start = sizeof(Header) + nodeCount_ * sizeof node + node.keyOffset;
    check(start + node.keyLength <= bytes_.size(), "a key lies outside it");
    return {bytes_.data() + start, node.keyLength};
}

} // namespace Libs
