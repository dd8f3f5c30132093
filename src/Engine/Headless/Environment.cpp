/*
 * Starts Qt's GUI application without a display and ends it with this object.
 */
#include "Engine/Headless/Environment.h"

#include <QGuiApplication>

namespace Engine {

HeadlessEnvironment::HeadlessEnvironment(int& argc, char** argv) {
    // Has to be set before the application is constructed, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argc, argv);
}

HeadlessEnvironment::~HeadlessEnvironment() = default;

} // namespace Engine
