#pragma once

#include <string_view>

namespace Engine {

/// Short lines for a developer to read. Never a message's content, never a credential.
class Console {
public:
    virtual ~Console() = default;
    virtual void writeLine(std::string_view line) = 0;
};

} // namespace Engine
