/*
 * Turns each server message about a special hint into either a gold update or an offer that the
 * player can accept. An offer's callback and its listener live in one scope, so clearing that
 * scope ends both. Accepting checks the gold again, plays the word on the board and then tells the
 * server.
 */
#include "Managers/Round/SpecialHints.h"

#include "Managers/NetworkManager.h"
#include "Models/Amount.h"

namespace Managers::Round {

void SpecialHints::onMessage(const Replies::GameSpecialHint& message) {
    if (!message.word) {
        if (message.player)
            round_.setGold(message.player->gold);
        return;
    }
    // This comes before the checks, so the old offer ends even if the new word is too dear or not
    // on the board.
    withdraw();
    const Models::WordModel word = round_.wordOf(message.word);
    // The price may equal the gold: 50 gold still gets an offer at 50. A message without a cost
    // makes no offer.
    if (message.cost && *message.cost <= round_.mainPlayer.gold && !word.cellModelSet.empty())
        show(word, Models::toAmount(message.cost));
}

void SpecialHints::withdraw() {
    offer_.clear();
    round_.runtime.dispatch(EventData::Withdraw_Special_Hint{});
}

void SpecialHints::show(const Models::WordModel& word, int cost) {
    // Nobody is to pay for a word that they have found meanwhile.
    offer_.listen([this, path = pathOf(word)](const EventData::Correct_Word_Touched& event) {
        if (pathOf(event.word) == path)
            withdraw();
    });
    round_.runtime.dispatch(
        EventData::Offer_Special_Hint{.callbackFunction = offer_.guard([this, word, cost] { accept(word, cost); }),
                                      .cost = cost,
                                      .wordLength = word.length});
}

void SpecialHints::accept(const Models::WordModel& word, int cost) {
    // The offer ends even when the gold turns out short, so another try needs a new message from
    // the server.
    offer_.clear();
    // The gold may have gone on a booster since the offer was made.
    if (cost > round_.mainPlayer.gold)
        return round_.warn("سکه کافی نداری!");
    round_.playPaidHint(word);
    round_.network.sendOn(round_.channel(), Requests::GameSpecialHint{.gameId = round_.game->id});
}

} // namespace Managers::Round
