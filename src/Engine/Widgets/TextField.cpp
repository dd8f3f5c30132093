/*
 * Shows a line of text and lends it to the keyboard service for editing. While editing_ runs, the
 * label is hidden and a check each frame asks for the editor to close once the field is off the
 * screen, or tells the keyboard which parts of it are covered. Closing goes by way of the
 * keyboard: endEditing only asks it to dismiss, and onClose stops the check and shows the label
 * again.
 */
#include "Engine/Widgets/TextField.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Display/Shapes.h"
#include "Engine/Display/Text.h"
#include "Engine/Services/Keyboard.h"

#include <algorithm>

namespace Engine {
namespace {

/// Whatever of the object and all it holds paints within the area, which each clip on the way narrows.
void collectPainted(const DisplayObject& object, const Box& area, std::vector<Box>& painted) {
    if (!object.isShown() || !object.contentBounds().intersects(area))
        return;
    if (const Group* group = object.asGroup()) {
        // The clip is in the group's own coordinates and is mapped to those of the area before the
        // two are compared.
        const Box clip = group->clip() ? group->contentTransform().map(*group->clip()) : area;
        if (!clip.intersects(area))
            return;
        const Box inner = area.intersected(clip);
        for (const auto& child : group->children())
            collectPainted(*child, inner, painted);
        return;
    }
    // A clear shape only takes touches.
    if (const auto* rect = dynamic_cast<const Rect*>(&object); rect && rect->fill().alpha == 0 && rect->image().empty())
        return;
    painted.push_back(object.contentBounds().intersected(area));
}

} // namespace

TextField::TextField(Runtime& runtime, const Params& params)
    : Actor(runtime, params.at), params_(params),
      label_(add<Text>(
          {.font = params.font, .size = params.fontSize, .color = params.textColor, .maxWidth = textArea().width()})) {
    id = params.id;
    // The label was added in the initialiser list, so the background has to be sent behind it.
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
    // Ended first, so that the editor is not kept open over a text that it does not hold.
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
    covered_.clear();
    editing_ = scope.eachFrame([this](Duration) {
        if (!isOnScreen())
            return endEditing();
        // Sent only when it differs from the last list; as that starts out empty, a field that
        // nothing covers sends nothing.
        if (auto covered = coveredParts(); covered != covered_)
            runtime().services().keyboard.cover(covered_ = std::move(covered));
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
    // A field 100 wide leaves 88 for the text, from -44 to 44.
    return Box::centered({params_.size.width - 2 * sidePadding, params_.size.height});
}

std::vector<Box> TextField::coveredParts() const {
    const Box area = contentTransform().map(textArea());
    std::vector<Box> covered;
    // Climbs from the field to the root and collects at each level the siblings that come after,
    // as later children are drawn in front. The `++` steps over the object itself.
    for (const DisplayObject* object = this; const Group* parent = object->parent(); object = parent) {
        const auto& siblings = parent->children();
        auto later = std::ranges::find_if(siblings, [object](const auto& child) { return child.get() == object; });
        while (++later != siblings.end())
            collectPainted(**later, area, covered);
    }
    return covered;
}

void TextField::submit() {
    endEditing();
    if (params_.onSubmitted)
        params_.onSubmitted();
}

} // namespace Engine
