/*
 * Reads the word list asset whole and builds a trie from it, assigning it only when both steps
 * have succeeded.
 */
#include "Managers/DictionaryManager.h"

#include "Engine/Services/Files.h"

#include <stdexcept>

namespace Managers {

void DictionaryManager::loadDictionary() {
    auto bytes = files_.readAsset(Libs::dictionaryAsset);
    if (!bytes)
        throw std::runtime_error("The dictionary is missing: " + std::string(Libs::dictionaryAsset));
    dictionary_ = Libs::Trie::createTrie(std::move(*bytes));
}

} // namespace Managers
