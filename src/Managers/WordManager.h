#pragma once

#include "Engine/Core/Scope.h"

#include <string>

namespace Managers {

class Alerts;
class NetworkManager;

/// Asks the server what a word means, and shows the answer.
class WordManager {
public:
    WordManager(Engine::Runtime& runtime, NetworkManager& network, Alerts& alerts)
        : network_(network), alerts_(alerts), scope_(runtime) {}

    void getMeaning(const std::string& word);

private:
    NetworkManager& network_;
    Alerts& alerts_;
    Engine::Scope scope_;
};

} // namespace Managers
