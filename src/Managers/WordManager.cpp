/*
 * Requests the meaning of a word and shows the reply in an alert.
 */
#include "Managers/WordManager.h"

#include "Managers/Alerts.h"
#include "Managers/NetworkManager.h"

namespace Managers {

void WordManager::getMeaning(const std::string& word) {
    // The word is captured by copy, as the caller's string may be gone when the reply comes; it
    // fills in if the reply names none.
    network_.request(scope_, Requests::DictionaryGetMeaning{.word = word},
                     [this, word](const Replies::DictionaryGetMeaning& reply) {
                         alerts_.showAlertOverlay(
                             Alerts::notice("معنی", reply.word.value_or(word) + ": " + reply.meaning.value_or("")));
                     });
}

} // namespace Managers
