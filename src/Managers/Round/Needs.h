#pragma once

namespace Data {
struct Theme;
}
namespace Engine {
class Runtime;
}
namespace Libs {
class FlurryLibrary;
}
namespace Models {
struct PlayerModel;
}
namespace Managers {
class Alerts;
class FriendshipManager;
class InputManager;
class NetworkManager;
} // namespace Managers

namespace Managers::Round {

/// What a round needs of the rest of the game.
struct Needs {
    Engine::Runtime& runtime;
    NetworkManager& network;
    Alerts& alerts;
    Libs::FlurryLibrary& analytics;
    const Data::Theme& theme;
    Models::PlayerModel& mainPlayer;
    FriendshipManager& friendship;
    InputManager& input;
};

} // namespace Managers::Round
