#include "Engine/Headless/Environment.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Engine::HeadlessEnvironment environment(argc, argv);
    return RUN_ALL_TESTS();
}
