#pragma once

#include "Data/Settings.h"
#include "Engine/Headless/Device.h"
#include "Managers/Routes.h"
#include "Support/StandIn.h"

#include <gmock/gmock.h>

#include <set>

namespace App {
struct Application;
}

namespace Tests {

/// A phone with the whole game on it, connected to the stand-in. Waiting on one client moves the server and every
/// other client on too.
class Client : public Engine::Device {
public:
    explicit Client(Support::StandIn& server, Engine::PixelSize screen = {405, 720}, std::uint64_t seed = 1);
    /// Fails the test if an error escaped a handler or an asset was missing.
    ~Client();

    /// Read at each start.
    Data::Settings settings;

    /// Starts the game, ending the run before, if any. The device's storage stays.
    void start();
    /// Starts as a player who has a name and has finished the tutorial, and waits for the main menu.
    void logIn(const std::string& name = "نیما");

    /// To look behind the screen, include "App/Application.h".
    [[nodiscard]] App::Application& app() const { return *app_; }
    [[nodiscard]] Server::Account& account() const { return server_.account(*this); }

    void wait(Engine::Duration duration) { server_.advance(duration); }
    /// These throw, saying what the screen shows instead, if it does not happen in time.
    void waitUntil(const std::function<bool()>& condition, std::string_view what, Engine::Duration limit = 30s);
    void waitForText(std::string_view text);
    template <class Route>
    void waitFor() {
        waitUntil([this] { return isOn<Route>(); }, Route::name);
    }
    /// Taps, and waits long enough for a prompt reply and for an overlay to open or close.
    void click(std::string_view id);
    void clickText(std::string_view text);

    /// Whether the route's scene or overlay is the current one.
    template <class Route>
    [[nodiscard]] bool isOn() const {
        return sceneName() == Route::name || overlayName() == Route::name;
    }
    [[nodiscard]] std::string_view sceneName() const;
    [[nodiscard]] std::string_view overlayName() const;
    /// Adds the names of the scene and the overlay that show, to be held to the scene table's App::Screens.
    void addShownTo(std::set<std::string>& names) const;
    [[nodiscard]] bool isWaiting() const { return runtime().isActivityIndicatorOn(); }

private:
    Support::StandIn& server_;
    std::unique_ptr<App::Application> app_;
};

/// A server and one client that has not started yet. A test adds others with `Client other{server};`.
struct World : testing::Test {
    Support::StandIn server;
    Client client{server};
};

} // namespace Tests
