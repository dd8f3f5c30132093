#pragma once

#include "Libs/Trie.h"

namespace Engine {
class Files;
}

namespace Managers {

/// Owns the built-in word list, by which the client decides on its own what is a word.
class DictionaryManager {
public:
    explicit DictionaryManager(const Engine::Files& files) : files_(files) {}

    /// Until this has run, nothing is a word. Throws std::runtime_error if the asset is missing or damaged.
    void loadDictionary();

    [[nodiscard]] bool validate(std::string_view word) const { return dictionary_.isWord(word); }

private:
    const Engine::Files& files_;
    Libs::Trie dictionary_;
};

} // namespace Managers
