#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Models/BoostModel.h"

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
        std::function<void()> onRelease;
    };

    BoosterView(const Context& context, const Params& params);

    Components::UIComponents::ButtonComponent& button;

    /// Off, the key is dimmed under a spinner.
    void setEnabledButton(bool isEnabled);
    /// Changes nothing that can be seen.
    void setButtonEnabled(bool isEnabled) { button.setEnabled(isEnabled); }

private:
    void updateCost(int boosterId, int cost);

    int boosterId_;
    Engine::Spinner& waitingIndicator_;
    Group& costGroup_;
    Image& costIcon_;
    Text& costText_;
    Weak<Text> freeLabel_;
};

} // namespace Views
