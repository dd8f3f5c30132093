#include "Managers/DictionaryManager.h"

#include "Engine/Services/Files.h"

#include <stdexcept>

namespace Managers {

void DictionaryManager::loadDictionary() {
    auto bytes = files_.readAsset(Libs::Dictionary_Asset);
    if (!bytes)
        throw std::runtime_error("The dictionary is missing: " + std::string(Libs::Dictionary_Asset));
    dictionary_ = Libs::Trie::createTrie(std::move(*bytes));
}

} // namespace Managers
