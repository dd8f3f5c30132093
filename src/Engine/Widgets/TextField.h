#pragma once

#include "Engine/Display/Actor.h"
#include "Engine/Display/Canvas.h"

namespace Engine {

class Text;

/// One line of text for the player to edit, centred on its position. A tap lays the system's editor over it, which
/// closes again when the field leaves the screen.
class TextField : public Actor {
public:
    struct Params {
        std::string id;
        Size size;
        Point at;
        bool isNumeric = false;
        std::function<void()> onSubmitted; ///< The return key, after it has released the keyboard focus.
        Font font;
        double fontSize = 12;
        Color textColor{0, 0, 0};
        Color fill;
        Stroke border;
        double cornerRadius = 0;
    };

    TextField(Runtime& runtime, const Params& params);

    [[nodiscard]] const std::string& text() const;
    /// Ends the editing, if any.
    void setText(std::string text);
    void beginEditing();
    void endEditing();
    [[nodiscard]] bool isEditing() const { return editing_.isActive(); }

protected:
    void onRemoved() override;

private:
    [[nodiscard]] Box textArea() const;
    /// What is drawn in front of the field and over its editor, which would otherwise show through all of it.
    [[nodiscard]] std::vector<Box> coveredParts() const;
    void submit();

    Params params_;
    Text& label_;
    Handle editing_;
    std::vector<Box> covered_;
};

} // namespace Engine
