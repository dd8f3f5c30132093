#pragma once

#include "Utils/ToolBox/StringTools.h"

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

    /// From depth d to d + 1 the key loses its first character and gains the next two.
    void next() {
        start_ = after(start_, 1);
        end_ = after(end_, 2);
    }

private:
    [[nodiscard]] std::size_t after(std::size_t position, int characters) const {
        return position + Utils::ToolBox::StringTools::utf8sub(word_.substr(position), 1, characters).size();
    }

    std::string_view word_;
    std::size_t start_ = 0;
    std::size_t end_;
};

} // namespace Libs
