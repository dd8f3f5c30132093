#pragma once

#include "Engine/Services/Console.h"

#include <iostream>

namespace Engine {

/// The standard output, flushed line by line so that a pipe sees each at once.
class StandardConsole : public Console {
public:
    void writeLine(std::string_view line) override { std::cout << line << '\n' << std::flush; }
};

} // namespace Engine
