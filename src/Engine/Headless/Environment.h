#pragma once

#include <memory>

class QGuiApplication;

namespace Engine {

/// What fonts and painting need of the process, without a display. Make one before any Device and keep it to the end.
class HeadlessEnvironment {
public:
    HeadlessEnvironment(int& argc, char** argv);
    ~HeadlessEnvironment();

private:
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace Engine
