/*
 * Builds a trie from words and turns it into one string of bytes: a header, the lists of children,
 * and the root as the last node. Writing goes from the leaves upwards, because a node can name the
 * place of its children only after they are stored. Equal lists are stored once, so branches with
 * the same endings share them.
 */
#include "dictionary/TrieBuilder.h"

#include "Libs/TrieFormat.h"
#include "Libs/TrieKeys.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Dictionary {

namespace Format = Libs::TrieFormat;

namespace {

template <class Value>
std::string bytesOf(const Value& value) {
    // Copies the value as it lies in memory, so the reader must use the same layout and byte
    // order.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A growing text in which equal pieces are stored once.
struct Pool {
    std::size_t offsetOf(const std::string& piece) {
        // The current size is where a new piece will begin. For a known piece nothing is inserted
        // and its first offset is returned.
        const auto [place, isNew] = offsets.try_emplace(piece, bytes.size());
        if (isNew)
            bytes += piece;
        return place->second;
    }

    std::string bytes;
    std::unordered_map<std::string, std::size_t> offsets;
};

[[noreturn]] void refuse() {
    throw std::length_error("The word list does not fit the dictionary's format.");
}

/// Words that end alike have equal subtrees. Pooling them leaves a fraction of the nodes to store.
struct Writer {
    Format::Node write(std::string_view fresh, const TrieBuilder::Node& source) {
        std::vector<Format::Node> written;
        for (const auto& [childFresh, child] : source.children)
            written.push_back(write(childFresh, child));
        // The look-up searches children by number. Texts with a zero byte could share one.
        std::ranges::sort(written, {}, &Format::Node::fresh);
        if (std::ranges::adjacent_find(written, {}, &Format::Node::fresh) != written.end())
            refuse();
        std::string children;
        for (const Format::Node& child : written)
            children += bytesOf(child);

        // The pool holds whole nodes only, so the division is exact and gives an index. The first
        // list stored is a leaf's empty one, so leaves point to 0 with a count of 0.
        const std::size_t firstChild = nodes.offsetOf(children) / sizeof(Format::Node);
        const auto number = Format::freshOf(fresh);
        const Format::Node node{.fresh = number.value_or(0),
                                .firstChild = static_cast<std::uint32_t>(firstChild),
                                .childCount = static_cast<std::uint32_t>(written.size()),
                                .W = source.W ? 1U : 0U};
        // Compares the stored fields with the full values to catch what did not fit: an index of
        // 2^32 + 5 would have been stored as 5.
        if (!number || node.firstChild != firstChild || node.childCount != written.size())
            refuse();
        return node;
    }

    Pool nodes;
};

} // namespace

void TrieBuilder::addWord(std::string_view word) {
    // An empty word would mark the root itself as the end of a word.
    if (word.empty())
        return;
    Node* node = &root_;
    for (Libs::TrieKeys keys(word); keys.remain(); keys.next())
        node = &node->children[std::string(keys.fresh())];
    node->W = true;
}

std::string TrieBuilder::flatten() const {
    Writer writer;
    const Format::Node root = writer.write("", root_);
    // The root belongs to no list of children, so it is added here, and the node count includes
    // it.
    const std::string body = writer.nodes.bytes + bytesOf(root);
    return bytesOf(Format::Header{.magic = Format::magic,
                                  .checksum = Format::checksumOf(body),
                                  .nodeCount = body.size() / sizeof(Format::Node)}) +
           body;
}

} // namespace Dictionary
