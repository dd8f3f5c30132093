/*
 * Records in one log the order in which a dispatcher runs nested handlers, posted work and the
 * settled callback, with an error thrown in between that must not stop the rest.
 */
#include "Engine/Core/Dispatcher.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Owner : Trackable {};

TEST(DispatcherTest, SettlesOnceTheOutermostHandlerAndWhatItPostedHaveRun) {
    std::vector<std::string> log;
    Dispatcher dispatcher([&log](const std::string& error) { log.push_back("error " + error); });
    const Owner owner;
    dispatcher.whenSettled([&log] { log.emplace_back("settled"); });

    dispatcher.run([&] {
        dispatcher.run([&] { log.emplace_back("nested"); });
        // Posted before the ordinary post below, yet it must run after it.
        dispatcher.postLast(owner.lifetime(), [&] { log.emplace_back("last"); });
        dispatcher.post(owner.lifetime(), [&] { log.emplace_back("posted"); });
        throw std::runtime_error("thrown");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"nested", "error thrown", "posted", "last", "settled"}));
}

} // namespace
} // namespace Engine
