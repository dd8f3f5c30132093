#pragma once

#include "Models/SettingsModel.h"

namespace Data {
struct Settings;
}

namespace Managers {

class Alerts;

/// Asks the player to rate the game: after the first few rounds, then every few days until they do.
class RateMeManager {
public:
    RateMeManager(const Data::Settings& settings, Models::SettingsModel::Storage& storage, Alerts& alerts)
        : settings_(settings), storage_(storage), alerts_(alerts) {}

    /// Counts one game, and asks if it is time to.
    void checkAndPropose();

private:
    void showRateDialog();
    void rateMeNow();

    const Data::Settings& settings_;
    Models::SettingsModel::Storage& storage_;
    Alerts& alerts_;
};

} // namespace Managers
