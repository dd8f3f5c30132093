#pragma once

#include "Engine/Display/Text.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/Playing.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace Tests {

/// The tour that stops at each scene and overlay of the scene table.
inline const std::map<std::string_view, std::string_view> tourOf{
    {Scenes::AlertOverlay::name, "MainMenu"},
    {Scenes::LoadingScene::name, "Login"},
    {Scenes::MobileNumberVerificationOverlay::name, "Login"},
    {Scenes::MainMenuScene::name, "MainMenu"},
    {Scenes::WaitingScene::name, "Round"},
    {Scenes::GameScene::name, "Round"},
    {Scenes::ProfileScene::name, "Profile"},
    {Scenes::SetMoodOverlay::name, "Profile"},
    {Scenes::SetNameOverlay::name, "Login"},
    {Scenes::FriendScene::name, "Friends"},
    {Scenes::InviteOverlay::name, "Friends"},
    {Scenes::RankingScene::name, "RankingsAndLotteries"},
    {Scenes::LotteryScene::name, "RankingsAndLotteries"},
    {Scenes::DailyTasksOverlay::name, "MainMenu"},
};

/// A walk through a part of the game on one shape of screen. Every stop is painted and checked; scripts/gallery names
/// a folder in TILUKA_GALLERY, and then the pictures are kept. A tour must stop at the screens that tourOf gives it.
struct Tour : testing::TestWithParam<Engine::PixelSize> {
    Support::StandIn server;
    Client client{server, GetParam()};

    void TearDown() override {
        const std::string tour = tourName(*testing::UnitTest::GetInstance()->current_test_info());
        for (const auto& [screen, itsTour] : tourOf) {
            if (itsTour == tour) {
                EXPECT_THAT(shown_, testing::Contains(screen)) << "The tour " << tour << " does not stop there.";
            }
        }
    }

    void stopAt(const std::string& name) {
        client.addShownTo(shown_);
        client.paint();
        for (const Engine::DisplayObject* object : client.visibleObjects()) {
            if (const auto* text = dynamic_cast<const Engine::Text*>(object)) {
                EXPECT_TRUE(staysOnScreen(*text)) << name << ": " << text->text();
            }
        }
        if (const char* gallery = std::getenv("TILUKA_GALLERY")) {
            const auto folder = std::filesystem::path(gallery) / shapeName(GetParam());
            std::filesystem::create_directories(folder);
            client.screenshot(folder / (name + ".png"));
        }
    }

    /// "Profile" for Profile/608x1080.
    static std::string tourName(const testing::TestInfo& test) {
        const std::string_view name = test.name();
        return std::string(name.substr(0, name.find('/')));
    }

    static std::string shapeName(Engine::PixelSize screen) {
        return std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }

private:
    std::set<std::string> shown_;

    /// What scrolls is cut off on purpose. The empty quarters above and below a line's letters may leave the screen.
    [[nodiscard]] bool staysOnScreen(const Engine::Text& text) const {
        const Engine::Box screen = Engine::Box::at({}, client.runtime().contentSize()).grown(0.5);
        Engine::Box letters = text.contentBounds();
        letters.top += text.fontSize() / 4;
        letters.bottom -= text.fontSize() / 4;
        return isScrolled(text) || screen.intersected(letters) == letters;
    }

    static bool isScrolled(const Engine::DisplayObject& object) {
        const Engine::Group* parent = object.parent();
        return parent != nullptr && (dynamic_cast<const Engine::ScrollView*>(parent) != nullptr || isScrolled(*parent));
    }
};

} // namespace Tests
