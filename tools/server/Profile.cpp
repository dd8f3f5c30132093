/*
 * Changes a player's name, mood and tutorial position, and works out the statistics shown in a
 * profile. setInfo checks the values it is given before it writes them and answers with the public
 * record. get stores nothing: it derives its word figures from timesFound on each request.
 */
#include "server/Profile.h"

#include "server/Matchmaking.h"
#include "server/Messages.h"

namespace Server::Profile {

constexpr int moodCount = 9;

void setInfo(Call& call) {
    Account& account = call.playerToChange();
    const Thrift::PlayerModel& wanted = call.request.playerSetInfoData.player;
    const bool renames = wanted.__isset.name && wanted.name != account.name;
    // Checked before the name is touched, so a refused mood does not leave a half-made change
    // behind.
    refuseUnless(!wanted.__isset.mood || (wanted.mood >= 1 && wanted.mood <= moodCount), "این حالت وجود ندارد.");
    if (renames) {
        // Refuses empty names and names of spaces alone. size() counts bytes, so a Persian letter
        // in UTF-8 uses up two.
        refuseUnless(wanted.name.find_first_not_of(' ') != std::string::npos &&
                         wanted.name.size() <= Constants::Maximum_Name_Length,
                     "این نام پذیرفته نیست.");
        account.name = wanted.name;
        // Must follow the assignment, since the account passed on has to bear the new name
        // already.
        Matchmaking::makeRoomFor(call.world, account);
    }
    if (wanted.__isset.mood)
        account.mood = wanted.mood;

    Thrift::PlayerSetInfoData result;
    result.__set_player(publicRecord(account));
    call.reply.__set_playerSetInfoData(result);
}

void setTutorialState(Call& call) {
    Account& account = call.playerToChange();
    account.tutorialId = call.request.playerSetTutorialStateData.id;
    account.tutorialIndex = call.request.playerSetTutorialStateData.index;
}

void get(Call& call) {
    const Account& account = call.playerWithId(call.request.playerGetProfileRequestData.player_id);
    int total = 0;
    int mostTimes = 0;
    std::string longest;
    std::string favourite;
    // Repeats count towards the total: one word found twice and another three times make 5. On a
    // tie the word met first stays, and length is measured in bytes.
    for (const auto& [word, times] : account.timesFound) {
        total += times;
        if (word.size() > longest.size())
            longest = word;
        if (times > mostTimes) {
            mostTimes = times;
            favourite = word;
        }
    }

    Thrift::PlayerGetProfileResultData result;
    // Compares addresses, not ids: players who ask for their own profile also get gold, experience
    // and rank.
    result.__set_player(&account == &call.player() ? ownRecord(call.world, account) : publicRecord(account));
    result.__set_total_games(account.totalGames);
    result.__set_total_found_words(total);
    result.__set_longest_found_word(longest);
    result.__set_favorite_word(favourite);
    call.reply.__set_playerGetProfileResultData(result);
}

} // namespace Server::Profile
