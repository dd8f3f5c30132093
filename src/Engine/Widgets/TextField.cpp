#include "Engine/Widgets/TextField.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Text.h"
#include "Engine/Services/Keyboard.h"

namespace Engine {

TextField::TextField(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), params_(params),
      label_(add<Text>(
          {.font = params.font, .size = params.fontSize, .color = params.textColor, .maxWidth = textArea().width()})) {
    id = params.id;
    add<Rect>({.size = params.size, .cornerRadius = params.cornerRadius, .fill = params.fill, .stroke = params.border})
        .toBack();
    swallowTouches();
    onTap = [this](const TouchEvent&) {
        beginEditing();
        return true;
    };
}

const std::string& TextField::text() const {
    return label_.text();
}

void TextField::setText(std::string text) {
    endEditing();
    label_.setText(std::move(text));
}

void TextField::beginEditing() {
    if (isEditing() || !isAlive())
        return;
    runtime().services().keyboard.open(
        {.area = contentTransform().map(textArea()),
         .text = text(),
         .font = params_.font,
         .fontSize = params_.fontSize,
         .color = params_.textColor,
         .isNumeric = params_.isNumeric,
         .onChange = scope.guard([this](const std::string& typed) { label_.setText(typed); }),
         .onSubmit = scope.guard([this] { submit(); }),
         .onClose = scope.guard([this] {
             editing_.cancel();
             label_.setVisible(true);
         })});
    label_.setVisible(false);
    // Any group further out may hide it, and none of them tells.
    editing_ = scope.eachFrame([this](Duration) {
        if (!isOnScreen())
            endEditing();
    });
}

void TextField::endEditing() {
    if (isEditing())
        runtime().services().keyboard.dismiss();
}

void TextField::onRemoved() {
    endEditing();
    Actor::onRemoved();
}

Box TextField::textArea() const {
    constexpr double sidePadding = 6;
    return Box::centered({params_.size.width - 2 * sidePadding, params_.size.height});
}

void TextField::submit() {
    endEditing();
    if (params_.onSubmitted)
        params_.onSubmitted();
}

} // namespace Engine
