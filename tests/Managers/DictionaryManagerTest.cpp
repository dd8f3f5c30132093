/*
 * Checks that DictionaryManager knows no word until loadDictionary has read the asset, and that a
 * missing asset is reported by an exception.
 */
#include "Managers/DictionaryManager.h"

#include "Engine/Headless/Fakes.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

TEST(DictionaryManager, KnowsTheTutorialsWordsOnceLoaded) {
    const Engine::FakeFiles files;
    Managers::DictionaryManager dictionary(files);
    // Asking before loading is allowed and simply finds nothing.
    EXPECT_FALSE(dictionary.validate("سیر"));
    dictionary.loadDictionary();
    EXPECT_TRUE(dictionary.validate("سیر"));
    EXPECT_TRUE(dictionary.validate("سود"));
    EXPECT_FALSE(dictionary.validate("ظظظ"));
    EXPECT_FALSE(dictionary.validate(""));
}

TEST(DictionaryManager, SaysSoWhenItsAssetIsMissing) {
    struct NoAssets : Engine::FakeFiles {
        // An empty optional is how the file layer says that an asset does not exist.
        std::optional<std::string> readAsset(std::string_view) const override { return std::nullopt; }
    } files;
    EXPECT_THAT([&] { Managers::DictionaryManager(files).loadDictionary(); },
                ThrowsMessage<std::runtime_error>(StartsWith("The dictionary is missing")));
}

} // namespace
