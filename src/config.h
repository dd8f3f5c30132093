#pragma once

#include "Data/Settings.h"
#include "Engine/Core/DisplayConfig.h"

/// What is settled before the game starts.
namespace Config {

/// The settings that this build was configured with.
Data::Settings buildSettings();
std::string applicationVersion();

/// A content area of the screen's shape that is at least 320 wide and 480 high, and exactly one of the two.
Engine::DisplayConfig display(Engine::PixelSize screen, const Data::Settings& settings);

} // namespace Config
