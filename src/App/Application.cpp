#include "App/Application.h"

namespace App {

Application::Application(Engine::Runtime& engine, Data::Settings chosen)
    : runtime(engine), settings(std::move(chosen)) {
    defineScenes();
    appManager.init();
}

Application::~Application() {
    // The views go first: they refer to the managers.
    runtime.shutDown();
}

} // namespace App
