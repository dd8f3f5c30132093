#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/Style.h"

namespace Engine {

class Image;
class Text;
class ThreeSlice;

/// A row of equally wide tabs, counted from 0 at the left, of which one is selected. Centred on its position.
class TabBar : public Actor {
public:
    struct Tab {
        std::string id;
        std::string label;
        std::string offImage;
        std::string onImage;
        std::function<void()> onPress; ///< Also for a press on the tab that is selected already.
    };
    struct Params {
        Size size;
        Point at;
        std::string background;
        std::string selectedLeft;
        std::string selectedMiddle;
        std::string selectedRight;
        double selectedEndWidth = 0;
        double iconSize = 0;
        Font font;
        double fontSize = 12;
        Color offColor;
        Color onColor;
        std::vector<Tab> tabs;
        std::size_t selected = 0; ///< Marked without running its action.
    };

    TabBar(Runtime& runtime, const Params& params);

    /// Selects the tab and runs its action, as a finger would.
    void press(std::size_t index);
    [[nodiscard]] std::size_t selected() const { return params_.selected; }

private:
    struct Face {
        Image& icon;
        Text& label;
    };

    void buildTab(std::size_t index);
    void showSelection();
    [[nodiscard]] double tabWidth() const { return params_.size.width / static_cast<double>(params_.tabs.size()); }
    [[nodiscard]] double leftOf(std::size_t index) const;

    Params params_;
    ThreeSlice& frame_;
    std::vector<Face> faces_;
};

} // namespace Engine
