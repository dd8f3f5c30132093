#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

namespace Libs {

/// The keys of a word, depth by depth, in one pass over its text. The key at depth d is the run of d characters that
/// starts at character d, cut short at the end of the word, so a word has as many keys as characters.
class TrieKeys {
public:
    explicit TrieKeys(std::string_view word) : word_(word), end_(after(0, 1)) {}

    /// False once every character has begun a key.
    [[nodiscard]] bool remain() const { return start_ < word_.size(); }

    [[nodiscard]] std::string_view key() const { return word_.substr(start_, end_ - start_); }

    /// What the key adds to the one before it: the key at depth d + 1 is the one at depth d without its first
    /// character, followed by the next two characters of the word, or by fewer at its end.
    [[nodiscard]] std::string_view fresh() const { return word_.substr(previousEnd_, end_ - previousEnd_); }

    void next() {
        start_ = after(start_, 1);
        previousEnd_ = end_;
        end_ = after(end_, 2);
    }

private:
    /// Characters are cut as StringTools cuts them: by the length that a lead byte gives, and at the end of the text.
    [[nodiscard]] std::size_t after(std::size_t position, int characters) const {
        for (; characters > 0 && position < word_.size(); --characters)
            position += std::clamp(std::countl_one(static_cast<unsigned char>(word_[position])), 1, 4);
        return std::min(position, word_.size());
    }

    std::string_view word_;
    std::size_t start_ = 0;
    std::size_t previousEnd_ = 0;
    std::size_t end_;
};

} // namespace Libs
