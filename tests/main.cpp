#include "Engine/Headless/Environment.h"

#include <gmock/gmock.h>

/// Read by AddressSanitizer before main. Its leak check misreads the thread-local storage of libraries that are
/// opened while the program runs, such as the sound library and the audio plugins that it opens in turn, and then
/// fails at exit; those libraries' own memory is not ours to check.
extern "C" const char* __asan_default_options() { // NOLINT: its name is the sanitizer's.
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Engine::HeadlessEnvironment environment(argc, argv);
    return RUN_ALL_TESTS();
}
