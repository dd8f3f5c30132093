#pragma once

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Support/Playing.h"
#include "Utils/ToolBox/StringTools.h"

namespace Tests {

namespace Type = NetworkEventTypesData;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

/// A client that has just come to the board, against opponents who lay words only when they are told to.
struct RoundTest : World {
    explicit RoundTest(int gold = 500) {
        client.account().gold = gold;
        client.logIn();
        joinRound(client);
    }

    Server::Word play(const Server::WordWish& wish = {}) {
        Server::Word word = server.findWord(client, wish);
        playWord(client, word.cells);
        return word;
    }
    /// Plays a first word, and then submits one that is not linked to it.
    Server::Word askForJump() {
        play();
        return play({.needsJump = true, .near = 75});
    }
    /// The server has so many of the player's words, each once, and the screen agrees with it on score and gold.
    void expectInStep(int wordCount) {
        const Server::Seat& seat = server.seat(client);
        EXPECT_EQ(server.count(Type::Game_New_Word), wordCount);
        EXPECT_THAT(textIn(client, "rankWindow") + " ",
                    HasSubstr(client.account().name + " " + convertEnglishNumberToPersian(seat.score) + " "));
        EXPECT_EQ(textIn(client, "gold"), convertEnglishNumberToPersian(client.account().gold));
    }
    void waitForResult() {
        client.waitUntil([this] { return client.find("backButton"); }, "the result");
        client.wait(600ms);
    }
};

} // namespace Tests
