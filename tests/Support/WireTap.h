#pragma once

#include "Engine/Headless/Fakes.h"

namespace Support {

/// Takes the complete messages that the client has written since the last call, an envelope as "type channel" and
/// anything else as it stands.
std::vector<std::string> takeWritten(Engine::FakeConnection& connection);

} // namespace Support
