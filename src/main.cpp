/*
 * Builds the settings, describes the game to the desktop runner and gives it control; what the
 * runner returns becomes the exit code.
 */
#include "App/Application.h"
#include "Engine/Desktop/Desktop.h"
#include "config.h"

int main(int argc, char** argv) {
    // Both callbacks below refer to this one object, so it must outlive the run. The launch's
    // server is written into it before the application receives it.
    Data::Settings settings = Config::buildSettings();
    const Engine::Game game{
        .name = "tiluka",
        .title = "تیلوکا",
        .version = Config::applicationVersion(),
        .iconAsset = Data::Definitions::PathsData(1).Profile_Folder + "avatar_01.png",
        .defaultPort = Constants::Network_Server_Port,
        .configure = [&settings](Engine::PixelSize screen) { return Config::display(screen, settings); },
        .start =
            [&settings](Engine::Runtime& runtime, const Engine::Launch& launch) {
                settings.Network_Server_Address = launch.serverHost;
                settings.Network_Server_Port = launch.serverPort;
                return std::make_shared<App::Application>(runtime, settings);
            }};
    return Engine::runOnDesktop(argc, argv, game);
}
