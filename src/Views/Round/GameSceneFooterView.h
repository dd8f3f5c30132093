#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Models/BoostModel.h"
#include "Views/Round/TutorialPrompt.h"

#include <map>

namespace Views {

class BoosterView;

/// The bar below the board: the round's boosters and the key that submits the selection. Its position is its centre.
/// The id of a booster that it lacks is ignored everywhere.
class GameSceneFooterView : public ParentView {
public:
    using Action = std::function<void()>;

    struct Params {
        std::map<int, Models::BoostModel> boosters;
        Action submit;
        /// The callback is empty unless the tutorial has asked for this press.
        std::function<void(int boosterId, const Action& tutorialCallback)> requestBoost;
        Point at;
    };

    GameSceneFooterView(const Context& context, const Params& params);

    // For the tutorial. A callback goes with the next press only.
    /// By the control's id. Any other name is ignored.
    void setButtonsEnabled(std::string_view name, bool isEnabled);
    /// Disabled, it is hidden too.
    void setBoosterEnabled(int boosterId, bool isEnabled);
    void pointAtCheckButton(Action tutorialCallback);
    void pointAtBoostButton(Action tutorialCallback);

private:
    using ButtonComponent = Components::UIComponents::ButtonComponent;

    void buildCheckButton(Point at, Action submit);
    void buildBooster(const Params& params, int boosterId, std::string name, Point at);
    void listen();
    void showCheckButton(bool isReady);
    [[nodiscard]] BoosterView* find(int boosterId) const;

    ButtonComponent* checkButton_ = nullptr;
    std::map<int, BoosterView*> boosterButtons_;
    TutorialPrompt checkPrompt_;
};

} // namespace Views
