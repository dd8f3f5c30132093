#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Dictionary {

/// Collects words in a trie of nested maps and writes it in the flat form that Libs::Trie reads. A child is found
/// under what its key adds to its parent's key (Libs::TrieKeys::fresh), which is all that the flat form keeps.
class TrieBuilder {
public:
    struct Node {
        std::map<std::string, Node> children;
        bool W = false; ///< A word ends here.
    };

    void addWord(std::string_view word);

    /// Throws std::length_error if the words are too many or too long for the flat form.
    [[nodiscard]] std::string flatten() const;

private:
    Node root_;
};

} // namespace Dictionary
