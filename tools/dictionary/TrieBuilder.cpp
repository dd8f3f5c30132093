#include "dictionary/TrieBuilder.h"

#include "Libs/TrieFormat.h"
#include "Libs/TrieKeys.h"

#include <stdexcept>
#include <unordered_map>

namespace Dictionary {

namespace Format = Libs::TrieFormat;

namespace {

template <class Value>
std::string bytesOf(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A growing text in which equal pieces are stored once.
struct Pool {
    std::size_t offsetOf(const std::string& piece) {
        const auto [place, isNew] = offsets.try_emplace(piece, bytes.size());
        if (isNew)
            bytes += piece;
        return place->second;
    }

    std::string bytes;
    std::unordered_map<std::string, std::size_t> offsets;
};

/// Words that end alike have equal subtrees. Pooling them leaves a fraction of the nodes to store.
struct Writer {
    Format::Node write(const std::string& key, const TrieBuilder::Node& source) {
        std::string children;
        for (const auto& [childKey, child] : source.children)
            children += bytesOf(write(childKey, child));
        const std::size_t keyOffset = keys.offsetOf(key);
        const std::size_t firstChild = nodes.offsetOf(children) / sizeof(Format::Node);
        const Format::Node node{.keyOffset = keyOffset,
                                .keyLength = key.size(),
                                .firstChild = firstChild,
                                .childCount = source.children.size(),
                                .W = source.W ? 1U : 0U};
        if (node.keyOffset != keyOffset || node.keyLength != key.size() || node.firstChild != firstChild ||
            node.childCount != source.children.size())
            throw std::length_error("The word list does not fit the dictionary's format.");
        return node;
    }

    Pool nodes;
    Pool keys;
};

} // namespace

void TrieBuilder::addWord(std::string_view word) {
    if (word.empty())
        return;
    Node* node = &root_;
    for (Libs::TrieKeys keys(word); keys.remain(); keys.next())
        node = &node->children[std::string(keys.key())];
    node->W = true;
}

std::string TrieBuilder::flatten() const {
    Writer writer;
    const Format::Node root = writer.write("", root_);
    const std::string nodes = writer.nodes.bytes + bytesOf(root);
    const std::string body = nodes + writer.keys.bytes;
    return bytesOf(Format::Header{.magic = Format::magic,
                                  .checksum = Format::checksumOf(body),
                                  .nodeCount = nodes.size() / sizeof(Format::Node)}) +
           body;
}

} // namespace Dictionary
