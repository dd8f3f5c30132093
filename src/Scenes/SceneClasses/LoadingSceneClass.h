#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Engine {
class ProgressView;
}
namespace Managers {
class NetworkManager;
class ServerNotices;
} // namespace Managers
namespace Managers::Loaders {
class PlayerLoader;
}
namespace Models {
struct MessageData;
}
namespace Views {
class LetterWave;
}

namespace Scenes::SceneClasses {

/// The first scene of every run, and the way back in after a restore or a lost connection: each visit connects and
/// logs in. Its handler of the main channel serves for the whole run, whichever scene is showing.
class LoadingSceneClass : public ParentSceneClass {
public:
    using Route = LoadingScene;

    LoadingSceneClass(const Views::Context& context, Managers::NetworkManager& network,
                      Managers::Loaders::PlayerLoader& playerLoader, Managers::ServerNotices& notices);

    void create() override;
    void show(Phase phase) override;

private:
    void buildProgress();
    void showTip();

    void restart();
    void initConnection();
    void onConnected();
    void onConnectionFailed();
    void subscribeMainChannel();
    void mainChannelMessageHandler(const Models::MessageData& message);

    Managers::NetworkManager& network_;
    Managers::Loaders::PlayerLoader& playerLoader_;
    Managers::ServerNotices& notices_;
    Views::LetterWave* letters_ = nullptr;
    Engine::ProgressView* progressBar_ = nullptr;
    Text* tip_ = nullptr;
};

} // namespace Scenes::SceneClasses
