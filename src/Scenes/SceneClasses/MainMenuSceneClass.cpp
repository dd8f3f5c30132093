/*
 * Lays out the menu's lasting controls in create() and brings them up to date on each visit in
 * show(). The round left behind is cleaned up first, then prompts, lotteries, the tutorial, the
 * header and the tasks badge follow. A tutorial step may reach pointAtPlaybutton(), which stores a
 * lesson, covers the other controls and points at the play button; play() then uses that lesson
 * up. The other buttons ask a manager for data before they move on, or change scene directly.
 */
#include "Scenes/SceneClasses/MainMenuSceneClass.h"

#include "Components/UIComponents/PointerComponent.h"
#include "Data/Definitions/EventData.h"
#include "Libs/FlurryLibrary.h"
#include "Managers/AchievementManager.h"
#include "Managers/Alerts.h"
#include "Managers/GameController.h"
#include "Managers/MainMenuPrompts.h"
#include "Managers/ProfileManager.h"
#include "Models/PlayerModel.h"
#include "Utils/FakeDataProvider.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/Lottery/LotteryContainerView.h"
#include "Views/MainMenu/MainMenuSceneHeader.h"

#include <cmath>
#include <utility>

namespace Scenes::SceneClasses {

MainMenuSceneClass::MainMenuSceneClass(const Views::Context& context, Models::PlayerModel& mainPlayer,
                                       Libs::FlurryLibrary& analytics, Managers::MainMenuPrompts& prompts,
                                       Managers::TutorialManager& tutorial, Managers::GameController& gameController,
                                       Managers::ProfileManager& profile, Managers::AchievementManager& tasks,
                                       Managers::LotteryManager& lotteries)
    : ParentSceneClass(context), mainPlayer_(mainPlayer), analytics_(analytics), prompts_(prompts), tutorial_(tutorial),
      gameController_(gameController), profile_(profile), tasks_(tasks), lotteries_(lotteries) {}

void MainMenuSceneClass::create() {
    add<Rect>({.size = ui.screen(), .at = ui.screen().center(), .fill = theme.mainMenuSceneBackground});
    addBackground(paths.MainMenuScene_Folder + "background.png");
    header_ = &add<Views::MainMenuSceneHeader>(ui, {.mainPlayer = mainPlayer_, .analytics = analytics_});
    buildButtons();
}

void MainMenuSceneClass::buildButtons() {
    // The play button is the centre of a circle on which the smaller buttons lie. Its y is worked
    // out backwards from the lowest of them, those at 72 and 108 degrees, whose centres must end
    // 1.4 button sides above the bottom. With a screen of 320 by 480, a margin of 40 and a side of
    // 60, the radius is 120 and the centre's y about 282; the low buttons are 114 further down, at
    // 396, which is 84 from the bottom.
    const double radius = ui.screen().width / 2 - theme.mainMenuSceneButtonMargin;
    const double side = theme.mainMenuSceneRankButtonSize;
    const Point center{ui.screen().width / 2, ui.screen().height - radius * std::sin(Engine::radians(72)) - 1.4 * side};

    playButton_ =
        &add<ButtonComponent>(ui, {.id = "gameRequestButton",
                                   .imageName = paths.MainMenuScene_Folder + "gameRequestButton.png",
                                   .size = {theme.mainMenuScenePlayButtonWidth, theme.mainMenuScenePlayButtonHeight},
                                   .at = center,
                                   .onRelease = [this] { play(); }});

    // The angle runs clockwise from the play button's right.
    const auto addOnArc = [&](const char* buttonId, const char* image, double degrees, std::function<void()> action) {
        // As y grows downwards, a positive sine puts a button below the play button. The cosine is
        // about -0.81 at 144 degrees, -0.31 at 108 and 0.31 at 72, so tasks and profile fall to
        // the left and friends to the right.
        const Point direction{std::cos(Engine::radians(degrees)), std::sin(Engine::radians(degrees))};
        return &add<ButtonComponent>(ui, {.id = buttonId,
                                          .imageName = paths.MainMenuScene_Folder + image,
                                          .size = Size::square(side),
                                          .at = center + direction * radius,
                                          .onRelease = std::move(action)});
    };
    // The one button of the arc whose pointer is kept, since its badge and its place in the
    // drawing order change later.
    tasksButton_ = addOnArc("taskButton", "list.png", 180 - 36, [this] { openDailyTasks(); });
    addOnArc("profile", "profile.png", 180 - 72, [this] { openProfile(); });
    addOnArc("friendButton", "friendButton.png", 72, [this] { openFriends(); });
}

void MainMenuSceneClass::show(Phase phase) {
    if (phase != Phase::Did)
        return;
    // However the player came back, by a dead end's button too, a round that was left behind is over: nothing of it
    // may go on behind the menu.
    gameController_.cleanUpGame();
    // The occasion is optional; a visit without one raises no prompt from here.
    if (const auto& occasion = params<Route>().params)
        prompts_.prompt(*occasion);
    showLotteries();

    // A lesson leaves the play button in front, where its empty corner would take touches meant for the tasks.
    tasksButton_->toFront();
    // An earlier visit may have ended with its lesson unused. It is dropped before the check
    // below, which can lead to a new one being stored; clearing afterwards could wipe that out.
    lesson_ = {};
    tutorial_.checkForTutorial(visit, name(),
                               {{Data::TutorialData2::Hooks::pointAtPlaybutton,
                                 std::bind_front(&MainMenuSceneClass::pointAtPlaybutton, this)}});

    header_->updateValues();
    // The event brings later changes only, so the count the player already has is shown separately
    // right after. A player without a count is treated as having 0, which hides the badge.
    visit.listen([this](const EventData::Update_unclaimed_Tasks_Badge& event) { showUnclaimedTasks(event.value); });
    showUnclaimedTasks(mainPlayer_.unclaimedAchievements.value_or(0));
    analytics_.logEvent("Main Menu Scene Shown");
}

void MainMenuSceneClass::showLotteries() {
    auto& lotteryRow = visit.keep(add<Views::LotteryContainerView>(ui, lotteries_, mainPlayer_.lotteryIds));
    // From the button's place rather than its edge, which moves while it pops.
    const double playTop = playButton_->y() - theme.mainMenuScenePlayButtonHeight / 2;
    // Halfway between the header's lower edge and the play button's upper one: edges at 60 and 240
    // put the row's centre at 150.
    lotteryRow.setPosition(ui.screen().width / 2, (header_->bottom() + playTop) / 2);
    lotteryRow.setScale(0.85);
}

void MainMenuSceneClass::showUnclaimedTasks(int count) {
    if (count <= 0)
        return tasksButton_->setBadgeVisible(false);
    // Keeps the number to two digits, so 120 tasks are shown as 99. The cap comes before the
    // conversion to Persian digits, which yields text.
    constexpr int mostThatFits = 99;
    tasksButton_->setBadge(convertEnglishNumberToPersian(std::min(count, mostThatFits)),
                           {.offset = {-4, 4},
                            .image = paths.Commons_Folder + "badge.png",
                            .size = Size::square(20),
                            .font = theme.fontSet.bold,
                            .fontSize = theme.fontSizeSet.small});
}

void MainMenuSceneClass::pointAtPlaybutton(const Models::TutorialStepModel& step,
                                           Managers::TutorialManager::Done done) {
    // The step is not finished here: its callback waits in the lesson until the play button is
    // pressed.
    lesson_.done = std::move(done);
    // Only a step that names game data gets a prepared round. Otherwise gameData stays empty, and
    // play() passes it on like that.
    if (step.gameDataId) {
        lesson_.gameData = Utils::FakeDataProvider::getTutorialGameModelData(*step.gameDataId, mainPlayer_,
                                                                             runtime().services().clock);
    }
    // The cover comes before the pointer, so that the pointer is drawn over it rather than
    // darkened beneath it.
    highlightGameButton();
    lesson_.pointer = visit.keep(add<Components::UIComponents::PointerComponent>(ui, playButton_->position()));
}

/// Leaves the play button as the only control that answers.
void MainMenuSceneClass::highlightGameButton() {
    // The cover never gets smaller than 360 by 570. On a screen of 320 by 480 it sticks out by 20
    // at each side and by 45 above and below; on a larger screen it takes the screen's own size.
    const Size cover{std::max(360.0, ui.screen().width), std::max(570.0, ui.screen().height)};
    visit.keep(add<Rect>({.size = cover, .at = ui.screen().center(), .fill = theme.colorSet.transparentBlack}))
        .swallowTouches();
    // The cover swallows touches, so the play button has to be raised above it to be pressed at
    // all.
    playButton_->toFront();
}

void MainMenuSceneClass::play() {
    analytics_.logEvent("Game Request Button Touched");
    // Emptying the member before the callback runs makes a lesson count for one press only. The
    // local copy still holds the game data for the request below. Without a lesson both the
    // callback and the data are empty, and this is an ordinary request.
    const Lesson lesson = std::exchange(lesson_, {});
    Engine::discard(lesson.pointer);
    if (lesson.done)
        lesson.done();
    gameController_.requestNewGame(false, lesson.gameData);
}

void MainMenuSceneClass::openProfile() {
    analytics_.logEvent("Profile Button Touched");
    profile_.getProfileData(visit, mainPlayer_.id, [this](const Replies::PlayerGetProfile& reply) {
        // Only rank and mood are taken over from the reply. If it has no player the old values
        // stay, and the profile scene opens all the same, after the achievements have been passed
        // on.
        if (reply.player) {
            mainPlayer_.rank = reply.player->rank;
            mainPlayer_.setMood(reply.player->mood);
        }
        profile_.updateAchievementModels(reply.achievements);
        scenes().gotoScene(ProfileScene{});
    });
}

void MainMenuSceneClass::openDailyTasks() {
    tasks_.getDailyTasks(visit, [this](const Replies::AchievementGetAll& reply) {
        // A missing list is a failure and leaves the player on the menu with an alert. A list that
        // is present but empty is a valid answer and opens the overlay without tasks.
        if (!reply.achievements)
            return ui.alerts.showFailure("خطایی در دریافت اطلاعات از سرور رخ داده است.", false);
        const std::vector<Models::AchievementModel> models(reply.achievements->begin(), reply.achievements->end());
        scenes().showOverlay(DailyTasksOverlay{.achievementModels = models}, {.isModal = true, .fade = 200ms});
    });
}

void MainMenuSceneClass::openFriends() {
    analytics_.logEvent("Friends Button Touched");
    scenes().gotoScene(FriendScene{});
}

} // namespace Scenes::SceneClasses
