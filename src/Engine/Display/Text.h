#pragma once

#include "Engine/Display/DisplayObject.h"
#include "Engine/Display/Style.h"

#include <memory>

namespace Engine {

class ShapedText;

/// Plain text, never markup. It runs from right to left if it holds a letter that does, and takes the glyphs that its
/// font lacks from the system's. A line is as high as the font says.
class Text : public DisplayObject {
public:
    struct Params {
        std::string text;
        Font font;
        double size = 12;
        Color color;
        Point at;
        double wrapWidth = 0; ///< If set, its width: lines break to fit it.
        Align align = Align::Center;
        double maxWidth = 0;    ///< If set, it is one line, cut short with "..." beyond this width.
        int maxLines = 0;       ///< If set, wrapped text is cut short with "..." after this many lines.
        double lineSpacing = 1; ///< From one line to the next, in line heights.
    };

    Text(Runtime& runtime, const Params& params);

    [[nodiscard]] const std::string& text() const { return params_.text; }
    [[nodiscard]] double fontSize() const { return params_.size; }
    [[nodiscard]] Font font() const { return params_.font; }
    [[nodiscard]] Color color() const { return params_.color; }
    void setText(std::string text);
    void setFontSize(double size);
    void setColor(Color color);
    void setMaxWidth(double maxWidth);

    [[nodiscard]] Box localBounds() const override { return bounds_; }
    [[nodiscard]] Box paintBounds() const override { return paintBounds_; }
    void paint(Canvas& canvas) const override;

private:
    void reshape();

    Params params_;
    std::shared_ptr<const ShapedText> shaped_;
    Box bounds_;
    Box paintBounds_;
};

} // namespace Engine
