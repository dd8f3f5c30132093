#include "Simulation/RandomPlayer.h"

#include "Simulation/Mutation.h"
#include "Simulation/Sight.h"
#include "server/World.h"

#include <algorithm>
#include <utility>

namespace Simulation {

using Engine::Point;

void RandomPlayer::doAnything() {
    const int deed = dice_.integer(1, 1000);
    if (wantsToRestart()) {
        restart();
    } else if (deed <= 15) {
        goAway();
    } else if (deed <= 25) {
        rig_.wait(dice_.between(2s, 8s));
    } else if (deed <= 60) {
        useKeys();
    } else if (deed <= 160) {
        const Point point = anywhere();
        touch(point, point);
    } else if (deed <= 280) {
        const Point from = anywhere();
        const Point to = anywhere();
        touch(from, to, dice_.between(0ms, 600ms));
    } else if (deed > 600 || !doTheTask()) {
        tapAnyControl();
    }
    // Now and then the next deed comes within the same frame.
    rig_.wait(dice_.chance(0.15) ? 0ms : dice_.between(20ms, 900ms));
}

void RandomPlayer::headForProfile() {
    if (isAtSpentCodeEntry() && dice_.chance(0.2)) {
        restart();
        return;
    }
    const bool isClear = client_.overlayName().empty() && client_.find("pointer") == nullptr;
    const bool hasTapped = isClear && dice_.chance(0.7) && (tap("profile") || tap("backButton") || tap("cancelButton"));
    if (!hasTapped && !(dice_.chance(0.7) && doTheTask()))
        tapAnyControl();
    rig_.wait(800ms);
}

// Tasks

bool RandomPlayer::doTheTask() {
    if (fillInField())
        return true;
    if (!client_.overlayName().empty())
        return false;
    if (const auto* pointer = client_.find("pointer")) {
        touch(pointer->localToContent(), pointer->localToContent());
        return true;
    }
    return client_.isOn<Scenes::GameScene>() && playWord();
}

bool RandomPlayer::playWord() {
    const auto taps = Sight::findWord(client_, rig_.server.world().dictionary, dice_.chance(0.8), dice_);
    if (taps.empty())
        return false;
    rig_.note("plays a word");
    // Ends whatever was selected before.
    tap("checkButton");
    for (const Point point : taps) {
        touch(point, point);
        rig_.wait(dice_.between(0ms, 200ms));
    }
    return tap("checkButton");
}

bool RandomPlayer::fillInField() {
    const auto fields = {"textField", "nameField", "codeTextField", "searchField"};
    const auto* field =
        std::ranges::find_if(fields, [this](const char* id) { return tap(id) && client_.keyboard.editor; });
    if (field == fields.end())
        return false;
    const std::string text = fittingText(*field);
    rig_.note("types " + text);
    client_.type(text);
    if (!tap("confirmButton") && !tap("claimButton"))
        client_.pressReturn();
    return true;
}

std::string RandomPlayer::fittingText(std::string_view fieldId) {
    if (fieldId == "codeTextField")
        return rig_.otherAccount.inviteCode;
    if (fieldId != "textField")
        return dice_.oneOf({"سارا", "آرش", "ا", "Nima"});
    if (client_.shows("تاییدیه")) {
        // What was sent stays in the messages of the phone.
        if (const auto& code = client_.account().pendingCode; !code.empty())
            sentCode_ = code;
        return sentCode_;
    }
    return dice_.chance(0.5) ? rig_.otherAccount.mobileNumber : "09120000002";
}

// The finger

void RandomPlayer::tapAnyControl() {
    const auto controls = Sight::controls(client_);
    if (controls.empty())
        return;
    // Curiosity takes a run into corners that chance alone would often miss.
    const auto timesTried = [this](const auto& control) -> int& {
        return tried_[std::string(client_.sceneName()).append(client_.overlayName()).append(control.first)];
    };
    const auto& control =
        dice_.chance(0.5) ? *std::ranges::min_element(controls, {}, timesTried) : dice_.pick(controls);
    ++timesTried(control);
    const Point point = dice_.pick(control.second);
    touch(point, point, dice_.chance(0.1) ? dice_.between(0ms, 2s) : 0ms);
    if (dice_.chance(0.1))
        touch(point, point);
}

bool RandomPlayer::tap(std::string_view id) {
    const Engine::DisplayObject* control = client_.find(id);
    if (control)
        touch(control->contentBounds().center(), control->contentBounds().center());
    return control != nullptr;
}

void RandomPlayer::touch(Point from, Point to, Engine::Duration held) {
    const std::vector<std::string> ids = Sight::idsAt(client_, from);
    std::string deed = from == to ? "taps" : "drags";
    for (const std::string& id : ids)
        deed += id.empty() ? "" : " " + id;
    rig_.note(deed);

    constexpr int steps = 4;
    client_.press(from);
    for (int step = 1; step <= steps; ++step) {
        if (from != to)
            client_.moveTo(from + (to - from) * (1.0 * step / steps));
        rig_.wait(held / steps);
    }
    onRelease(ids);
    client_.release(to);
}

Point RandomPlayer::anywhere() {
    const Engine::Size screen = client_.runtime().contentSize();
    return {dice_.real(-10, screen.width + 10), dice_.real(-10, screen.height + 10)};
}

// The rest of the phone

void RandomPlayer::useKeys() {
    rig_.note("uses the keys");
    if (!client_.keyboard.editor)
        client_.runtime().key("back", Engine::KeyEvent::Phase::Up);
    else if (dice_.chance(0.7))
        client_.type(absurdText(dice_));
    else
        client_.pressReturn();
}

void RandomPlayer::goAway() {
    rig_.note("goes away");
    if (dice_.chance(0.3))
        client_.press(anywhere());
    client_.suspend();
    rig_.wait(dice_.between(0s, dice_.chance(0.8) ? 5s : 45s));
    rig_.note("comes back");
    client_.resume();
}

/// A hostile server may leave the player with nothing else to do, and so may the code entry. Otherwise a player who may
/// be stuck stays put, so that no restart hides it.
bool RandomPlayer::wantsToRestart() {
    if (std::exchange(scene_, client_.sceneName()) != client_.sceneName())
        arrivedAt_ = rig_.now;
    const bool isInRound = client_.isOn<Scenes::GameScene>() && !client_.isWaiting();
    if (rig_.now - arrivedAt_ < (isInRound ? rig_.plan.server.roundLength + 10s : 30s))
        return dice_.chance(0.002);
    return (rig_.plan.hasHostileServer || isAtSpentCodeEntry()) && dice_.chance(0.03);
}

/// The code entry leads only on to a verified code, and the server takes a code once. If its answer to the right code
/// is lost, nothing on the screen goes anywhere: no cancel button, no way back to the number.
bool RandomPlayer::isAtSpentCodeEntry() const {
    return client_.shows("تاییدیه") && !client_.isWaiting() && !sentCode_.empty() &&
           client_.account().pendingCode.empty();
}

void RandomPlayer::restart() {
    rig_.note("restarts the game");
    arrivedAt_ = rig_.now;
    client_.start();
}

} // namespace Simulation
