#pragma once

#include "Components/UIComponents/AlertComponent.h"
#include "Engine/Display/Stage.h"
#include "Engine/Headless/Device.h"
#include "Managers/AudioManager.h"
#include "Managers/Loaders/ThemeLoader.h"
#include "Views/Context.h"

#include <gmock/gmock.h>

namespace Tests {

/// A device with the theme, the sounds and the alert but no game on it, for trying a widget on its own.
struct Bench {
    explicit Bench(Engine::PixelSize screen = {405, 720});
    /// Fails the test if an error escaped a handler or an asset was missing.
    ~Bench();

    Engine::Device device;
    Engine::Runtime& runtime;
    Managers::Loaders::ThemeLoader themes{runtime.contentSize()};
    Managers::AudioManager audio{device.audio, themes.paths()};
    Components::UIComponents::AlertComponent alerts{runtime.scenes()};
    Views::SharedWidgetState widgetState;
    const Views::Context ui{runtime, themes.theme(), themes.paths(), audio, alerts, widgetState};
    /// Where to put what is tried.
    Engine::Group& stage = runtime.stage().scenes();
};

struct UiTest : testing::Test, Bench {};

} // namespace Tests
