#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Models {
struct LotteryModel;
}
namespace Views {
class LotteryRemainingTimeView;
}

namespace Scenes::SceneClasses {

/// The cards of all lotteries, over a footer that tells when and where the draw is.
class LotterySceneClass : public ParentSceneClass {
public:
    using Route = LotteryScene;

    explicit LotterySceneClass(const Views::Context& context) : ParentSceneClass(context) {}

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void buildHeader();
    void buildList(const std::vector<Models::LotteryModel>& lotteries);
    void startFooter(const std::vector<Models::LotteryModel>& lotteries);

    Views::LotteryRemainingTimeView* footer_ = nullptr;
};

} // namespace Scenes::SceneClasses
