#pragma once

#include "Engine/Core/Scope.h"
#include "Managers/Routes.h"
#include "Models/SettingsModel.h"

namespace Models {
struct PlayerModel;
}
namespace Models::Replies {
struct PlayerSetMobileNumber;
struct PlayerVerifyMobileNumber;
} // namespace Models::Replies

namespace Managers {

class Alerts;
class NetworkManager;

/// Has the player's mobile number confirmed by a code. A number that another account holds restores that account.
class MobileNumberManager {
public:
    /// Run once the code is verified. May be empty.
    using Completion = std::function<void()>;

    MobileNumberManager(Engine::Runtime& runtime, Models::SettingsModel::Storage& storage,
                        Models::PlayerModel& mainPlayer, Alerts& alerts, NetworkManager& network);

    /// A number of the wrong length is refused here.
    void sendMobileNumber(const std::string& number, const Completion& completion);
    /// Does nothing with a code of fewer than two characters.
    void sendVerificationCode(const std::string& code, const Completion& completion);

private:
    using Entry = Scenes::MobileNumberVerificationOverlay::Type;

    void didGetMobileNumberCallback(const Models::Replies::PlayerSetMobileNumber& reply, const Completion& completion);
    void failedToGetMobileNumberCallback(const std::string& reason, const Completion& completion);
    void didGetVerificationNumberCallback(const Models::Replies::PlayerVerifyMobileNumber& reply,
                                          const Completion& completion);
    void failedToGetVerificationNumberCallback(const std::string& reason, const Completion& completion);
    void refuse(const std::string& reason, Entry entry, const Completion& completion);
    void open(Entry entry, const Completion& completion);

    Engine::Runtime& runtime_;
    Models::SettingsModel::Storage& storage_;
    Models::PlayerModel& mainPlayer_;
    Alerts& alerts_;
    NetworkManager& network_;
    /// Cleared by the first answer, so that no later reply or error brings the overlay back.
    Engine::Scope request_;
};

} // namespace Managers
