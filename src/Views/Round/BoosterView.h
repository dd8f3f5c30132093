#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Models/BoostModel.h"
#include "Views/Round/TutorialPrompt.h"

namespace Engine {
class Spinner;
}

namespace Views {

/// A booster's key with its price below. Its position is the key's centre.
class BoosterView : public ParentView {
public:
    struct Params {
        Models::BoostModel booster; ///< Its name is that of its image, and the key's id.
        Point at;
        /// The tutorial's callback is empty unless it has asked for this press.
        std::function<void(int boosterId, const std::function<void()>& tutorialCallback)> callbackFunction;
    };

    BoosterView(const Context& context, const Params& params);

    Components::UIComponents::ButtonComponent& button;

    /// Off, the key is dimmed under a spinner.
    void setEnabledButton(bool isEnabled);
    /// Changes nothing that can be seen.
    void setButtonEnabled(bool isEnabled) { button.setEnabled(isEnabled); }

    // For the tutorial. Both last until the next press.
    void setTutorialCallback(std::function<void()> callback) { prompt_.callback = std::move(callback); }
    void pointAtButton() { prompt_.pointAt(ui, button); }

private:
    void updateCost(int boosterId, int cost);

    int boosterId_;
    Engine::Spinner& waitingIndicator_;
    Group& costGroup_;
    Image& costIcon_;
    Text& costText_;
    Weak<Text> freeLabel_;
    TutorialPrompt prompt_;
};

} // namespace Views
