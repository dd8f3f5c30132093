/*
 * Runs the files of one folder through receiveBytes as an ordinary test.
 */
#include "Fuzz/ReceiveBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(Fuzz, StoredInputsAreSurvived) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(TILUKA_FUZZ_INPUTS)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(Fuzz::receiveBytes(bytes.str())) << file.path();
        ++count;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(count, 0);
}
