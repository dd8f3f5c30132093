#pragma once

#include "Data/AlertOverlayParams.h"
#include "Engine/Services/Services.h"

#include <functional>

namespace Utils::ToolBox::SystemTools {

using ShowAlert = std::function<void(Data::AlertOverlayParams)>;

bool isAndroid(const Engine::System& system);

/// Android only. Sees that the phone-state permission was at least asked for, then goes on, whatever the answer.
void checkPhonePermission(const Engine::Services& services, const ShowAlert& showAlert,
                          const std::function<void()>& continuation);

} // namespace Utils::ToolBox::SystemTools
