#pragma once

namespace Engine {
class Text;
}

namespace Views {

/// Keeps a line of any length within a width: it gets smaller as long as it stays readable, and is then cut short.
Engine::Text& fitText(Engine::Text& text, double room, double smallestSize = 0);

} // namespace Views
