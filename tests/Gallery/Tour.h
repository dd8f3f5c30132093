#pragma once

#include "Engine/Display/Text.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/Playing.h"

#include <cstdlib>
#include <filesystem>

namespace Tests {

/// A walk through a part of the game on one shape of screen. Every stop is painted and checked; scripts/gallery names
/// a folder in TILUKA_GALLERY, and then the pictures are kept.
struct Tour : testing::TestWithParam<Engine::PixelSize> {
    Support::StandIn server;
    Client client{server, GetParam()};

    void stopAt(const std::string& name) {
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

    static std::string shapeName(Engine::PixelSize screen) {
        return std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }

private:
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
