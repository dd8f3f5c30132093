#pragma once

#include "Views/ParentView.h"

namespace Components::UIComponents {

/// The push button: an image, or one of a set, with an optional label. It shrinks under the finger, and a release that
/// is still on it sounds, runs the handler and pops. Its position is its centre.
class ButtonComponent : public Views::ParentView {
public:
    struct Params {
        std::string id;
        std::string imageName;
        std::vector<std::string> imageSet; ///< In place of imageName. The first is shown.
        Size size;
        Point at;
        std::string label;
        std::optional<Engine::Font> font; ///< The label's font, size and colour default to the theme's.
        std::optional<double> fontSize;
        std::optional<Color> labelColor;
        Point labelOffset;
        std::function<void()> onRelease;
    };
    struct Badge {
        Point offset; ///< From the top right corner.
        std::string image;
        Size size;
        Engine::Font font;
        double fontSize = 0;
    };

    ButtonComponent(const Views::Context& context, const Params& params);

    /// Read at each release, so it may be replaced at any time.
    std::function<void()> onRelease;

    /// A disabled button looks the same, and lets touches through to what lies behind it.
    void setEnabled(bool isEnabled);
    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    /// Shows the image of the set with this number, counted from 1, or else the next one.
    void updateImage(std::optional<int> index = {});

    void setBadge(const std::string& text, const Badge& look);
    /// These do nothing before the first setBadge.
    void updateBadgeText(const std::string& text);
    void setBadgeVisible(bool isVisible);

    /// Pops for attention, once a second, until stopped.
    void simulateTouchEffect(bool immediate);
    void stopTouchEffect();
    /// Wiggles once.
    void shake();
    void stopShaking();

private:
    bool handleTouch(const TouchEvent& touch);
    void finishPress(bool isClick);

    std::vector<std::string> images_;
    int imageIndex_ = 1;
    Image& image_;
    Group* badge_ = nullptr;
    Text* badgeLabel_ = nullptr;
    bool isEnabled_ = true;
    bool isPressed_ = false;
    Engine::Handle press_;
};

} // namespace Components::UIComponents
