/*
 * Asks the runtime's system service for the platform, and picks the alignment of paragraphs by the
 * answer.
 */
#include "Views/Context.h"

#include "Engine/Display/Text.h"
#include "Utils/ToolBox/SystemTools.h"

namespace Views {

bool Context::isAndroid() const {
    return Utils::ToolBox::SystemTools::isAndroid(runtime.services().system);
}

Engine::Align Context::paragraphAlign() const {
    return isAndroid() ? Engine::Text::Params().align : Engine::Align::Right;
}

} // namespace Views
