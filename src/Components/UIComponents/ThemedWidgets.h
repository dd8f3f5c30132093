#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Engine/Widgets/ProgressView.h"
#include "Engine/Widgets/Spinner.h"
#include "Engine/Widgets/TabBar.h"
#include "Engine/Widgets/TextField.h"

namespace Components::UIComponents {

// The widgets that several screens share, in the game's look. Each function adds one to the parent.

/// Still until it is started. `folder` holds its "waitingIndicator.png".
Engine::Spinner& addSpinner(Engine::Group& parent, const std::string& folder, Engine::Point at = {});

/// Along the bottom of the screen, for a parent in content coordinates.
Engine::TabBar& addTabBar(Engine::Group& parent, const Views::Context& ui, std::vector<Engine::TabBar::Tab> tabs,
                          std::size_t selected = 0);

/// The font and the colours among the parameters are replaced by the theme's.
Engine::TextField& addTextField(Engine::Group& parent, const Views::Context& ui, Engine::TextField::Params params);

Engine::ProgressView& addProgressView(Engine::Group& parent, const Views::Context& ui, Engine::Size size,
                                      Engine::Point at, bool isAnimated = false);

/// The player's picture in its frame.
Engine::Group& addAvatar(Engine::Group& parent, const Views::Context& ui, double frameSize, Engine::Point at);

/// Leads to the main menu.
ButtonComponent& addBackButton(Engine::Group& parent, const Views::Context& ui, Engine::Size size);
/// Along the top of the screen with the back key at its left end, for a parent in content coordinates.
Engine::Image& addHeaderBar(Engine::Group& parent, const Views::Context& ui, Engine::Size size);

} // namespace Components::UIComponents
