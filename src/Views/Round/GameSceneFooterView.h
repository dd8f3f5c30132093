#pragma once

#include "Components/UIComponents/ButtonComponent.h"
#include "Models/BoostModel.h"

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
    void setCheckButtonEnabled(bool isEnabled) { checkButton_->setEnabled(isEnabled); }
    /// Disabled, it is hidden too.
    void setBoosterEnabled(int boosterId, bool isEnabled);
    void pointAtCheckButton(Action tutorialCallback);
    void pointAtBoostButton(Action tutorialCallback);

private:
    using ButtonComponent = Components::UIComponents::ButtonComponent;

    /// A press that the tutorial waits for.
    struct Prompt {
        Weak<DisplayObject> pointer;
        Action callback;

        /// Removes the pointer and hands over the callback, if there is one.
        Action answer();
    };

    void buildCheckButton(Point at, Action submit);
    void buildBooster(const Params& params, int boosterId, std::string name, Point at);
    void listen();
    void showCheckButton(bool isReady);
    void ask(Prompt& prompt, Point at, Action tutorialCallback);
    [[nodiscard]] BoosterView* find(int boosterId) const;

    ButtonComponent* checkButton_ = nullptr;
    std::map<int, BoosterView*> boosterButtons_;
    Prompt checkPrompt_;
    Prompt boostPrompt_;
};

} // namespace Views
