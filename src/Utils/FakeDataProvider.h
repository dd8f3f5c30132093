#pragma once

#include "Models/Replies.h"

namespace Engine {
class Clock;
}
namespace Models {
struct PlayerModel;
}

/// The rounds that are played on the device alone.
namespace Utils::FakeDataProvider {

/// Tutorial round 1 or 2, as the server would tell of a round that has just begun.
Replies::GameSnapshot getTutorialGameModelData(int gameDataId, const Models::PlayerModel& mainPlayer,
                                               const Engine::Clock& clock);

} // namespace Utils::FakeDataProvider
