/*
 * Boots a bare device and gives it the alert's scene, then shuts the runtime down before asking
 * for the device's problems.
 */
#include "Support/UiTest.h"

#include "Scenes/SceneClasses/AlertOverlayClass.h"
#include "config.h"

namespace Tests {

Bench::Bench(Engine::PixelSize screen) : device(screen), runtime(device.boot(Config::display(screen, {}))) {
    Scenes::SceneClasses::ParentSceneClass::newScene<Scenes::SceneClasses::AlertOverlayClass>(ui);
}

Bench::~Bench() {
    runtime.shutDown();
    EXPECT_THAT(device.problems(), testing::IsEmpty());
}

} // namespace Tests
