#include "Support/World.h"

#include "App/Application.h"
#include "config.h"

namespace Tests {
namespace {

constexpr auto settlingTime = 600ms;

} // namespace

Client::Client(Support::StandIn& server, Engine::PixelSize screen, std::uint64_t seed)
    : Device(screen, seed), server_(server) {
    boot();
    server.attach(*this);
}

Client::~Client() {
    // The game goes before the device is detached and its problems are read, so errors from its
    // teardown count too.
    app_.reset();
    server_.detach(*this);
    EXPECT_THAT(problems(), testing::IsEmpty());
}

void Client::start() {
    app_.reset();
    app_ = std::make_unique<App::Application>(boot(Config::display(screenSize(), settings)), settings);
    runtime().notify(Engine::SystemEvent::Type::applicationStart);
}

void Client::logIn(const std::string& name) {
    // Before any login this makes the account that the device will get, so both edits are in place
    // when the game starts.
    account().name = name;
    account().finishTutorial();
    start();
    waitFor<Scenes::MainMenuScene>();
    wait(100ms);
}

void Client::waitUntil(const std::function<bool()>& condition, std::string_view what, Engine::Duration limit) {
    if (server_.advanceUntil(condition, limit))
        return;
    std::string message = "Waited in vain for " + std::string(what) + ". The screen shows " + std::string(sceneName());
    for (const std::string& text : visibleTexts())
        message += " | " + text;
    throw std::runtime_error(message);
}

void Client::waitForText(std::string_view text) {
    waitUntil([&] { return shows(text); }, text);
}

void Client::click(std::string_view id) {
    tap(id);
    wait(settlingTime);
}

void Client::clickText(std::string_view text) {
    tapText(text);
    wait(settlingTime);
}

std::string_view Client::sceneName() const {
    return runtime().scenes().currentSceneName();
}

std::string_view Client::overlayName() const {
    return runtime().scenes().currentOverlayName();
}

void Client::addShownTo(std::set<std::string>& names) const {
    for (const std::string_view name : {sceneName(), overlayName()}) {
        if (!name.empty())
            names.emplace(name);
    }
}

} // namespace Tests
