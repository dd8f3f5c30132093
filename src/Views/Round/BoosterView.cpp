/*
 * Draws a booster's key with its price below, and keeps that price in step with the round's
 * events. The constructor lays the parts out, then sets the first price through the same
 * updateCost that the two cost events call, so one method decides the text and its centring. A
 * release hands the booster's id and the prompt's answer to the owner's callback.
 */
#include "Views/Round/BoosterView.h"

#include "Components/UIComponents/ThemedWidgets.h"
#include "Data/Definitions/RoundEventData.h"
#include "Utils/ToolBox/StringTools.h"

namespace Views {
namespace {

constexpr Engine::Size coinSize{24, 25};

} // namespace

// The key's handler reads boosterId_ and prompt_ through this, though both are initialised after
// the key. That works because it runs on a release and not during construction.
BoosterView::BoosterView(const Context& context, const Params& params)
    : ParentView(context, params.at, "booster" + std::to_string(params.booster.id)),
      button(add<Components::UIComponents::ButtonComponent>(
          ui, {.id = params.booster.name,
               .imageName = paths.Booster_Folder + params.booster.name + ".png",
               .size = {theme.gameSceneButtonWidth, theme.gameSceneButtonHeight},
               .onRelease = [this, request = params.callbackFunction] { request(boosterId_, prompt_.answer()); }})),
      boosterId_(params.booster.id),
      waitingIndicator_(Components::UIComponents::addSpinner(*this, paths.Booster_Folder)),
      costGroup_(add<Group>(Point{0, button.bottom() + 1 + coinSize.height / 2})),
      costIcon_(costGroup_.add<Image>({.path = paths.Game_Scene_Folder + "gameSceneCoin.png", .size = coinSize})),
      costText_(costGroup_.add<Text>({.font = theme.fontSet.dinar,
                                      .size = theme.fontSizeSet.normal,
                                      .maxWidth = theme.gameSceneButtonWidth - coinSize.width})) {
    waitingIndicator_.setBusy(false);
    if (params.booster.cost == 0) {
        costGroup_.setVisible(false);
        freeLabel_ = add<Text>({.text = "مجانی",
                                .font = theme.fontSet.dinar,
                                .size = theme.fontSizeSet.normal,
                                .at = costGroup_.position()});
    }
    // A free booster comes through here too: its text is set and centred while the group stays
    // hidden behind the free label.
    updateCost(boosterId_, params.booster.cost);

    // Each booster's view hears the events of all boosters, and updateCost drops those with
    // another id.
    scope.listen([this](const EventData::Update_Score_Boost_Cost& event) { updateCost(event.boosterId, event.cost); });
    scope.listen([this](const EventData::Update_Hint_Boost_Cost& event) { updateCost(event.boosterId, event.cost); });
}

void BoosterView::setEnabledButton(bool isEnabled) {
    button.setAlpha(isEnabled ? 1 : 0.5);
    waitingIndicator_.setBusy(!isEnabled);
    button.setEnabled(isEnabled);
}

void BoosterView::updateCost(int boosterId, int cost) {
    if (boosterId != boosterId_)
        return;
    if (cost > 0) {
        discard(freeLabel_);
        costGroup_.setVisible(true);
    }
    costText_.setText(" X " + convertEnglishNumberToPersian(cost));
    // Icon and text are centred together on the group's origin, so the text must be set first to
    // have its width. With an icon 24 wide and a text 36 wide, the icon starts at -30, the text at
    // -6, and the text ends at 30.
    costIcon_.setLeft(-(costIcon_.width() + costText_.width()) / 2);
    costText_.setLeft(costIcon_.right());
}

} // namespace Views
