#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class DisplayObject;
class Runtime;
} // namespace Engine
namespace Models {
struct PlayerModel;
}

namespace Managers {

/// Opens the phone's share dialog, where there is one. What is shared ends with the player's link, if they have one.
class SocialManager {
public:
    SocialManager(Engine::Runtime& runtime, const Models::PlayerModel& mainPlayer)
        : runtime_(runtime), mainPlayer_(mainPlayer) {}

    /// A picture of the object as it is on the screen, with the game's greeting.
    void share(const Engine::DisplayObject& object, const std::string& fileName = "screenshot.png");
    void shareText(std::string text);

private:
    void openDialog(std::string text, std::string_view linkLabel, std::optional<std::string> imageFile);

    Engine::Runtime& runtime_;
    const Models::PlayerModel& mainPlayer_;
};

} // namespace Managers
