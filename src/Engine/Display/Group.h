#pragma once

#include "Engine/Display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// Owns display objects and moves, scales and fades them together. Later children are drawn in front. Its bounds are
/// those of its children, the hidden ones included.
class Group : public DisplayObject {
public:
    explicit Group(Runtime& runtime, Point position = {}) : DisplayObject(runtime, position) {}

    /// Makes a child in front of the others: `add<Image>({.path = ..., .size = ...})`, `add<Group>()`.
    template <class Child, class... Arguments>
    Child& add(Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<Child, Runtime&, Arguments...>)
            return adopt(std::make_unique<Child>(runtime(), std::forward<Arguments>(arguments)...));
        else
            return adopt(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
    }
    template <class Child>
    Child& add(const Child::Params& params) {
        return adopt(std::make_unique<Child>(runtime(), params));
    }
    /// For a view, which takes its context first: `add<ButtonComponent>(ui, {.id = ...})`.
    template <class Child, class Context>
    Child& add(Context&& context, const Child::Params& params) {
        return adopt(std::make_unique<Child>(std::forward<Context>(context), params));
    }
    template <class Child>
    Child& adopt(std::unique_ptr<Child> child) {
        Child& added = *child;
        insert(std::move(child));
        return added;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    void removeChildren();
    /// Visits all that it holds, at any depth, from back to front. The visitor must not add or remove anything.
    void forEachDescendant(const std::function<void(DisplayObject&)>& visit) const;

    /// Shows and takes touches only inside the box, which becomes its bounds.
    void setClip(Box clip);
    [[nodiscard]] const std::optional<Box>& clip() const { return clip_; }

    [[nodiscard]] Box localBounds() const final { return extent().layout; }
    [[nodiscard]] Box paintBounds() const final { return extent().paint; }
    void paint(Canvas&) const final {}
    [[nodiscard]] const Group* asGroup() const final { return this; }
    /// A new one whenever it, or anything that it holds at any depth, changes how it is shown.
    [[nodiscard]] std::uint64_t subtreeRevision() const { return subtreeRevision_; }

private:
    friend class DisplayObject;
    friend class Stage;

    struct Extent {
        Box layout;
        Box paint;
    };

    void insert(std::unique_ptr<DisplayObject> child);
    void remove(DisplayObject& child);
    void restack(DisplayObject& child, bool toFront);
    void forgetBounds();
    [[nodiscard]] const Extent& extent() const;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Box> clip_;
    mutable std::optional<Extent> extent_;
    std::uint64_t subtreeRevision_ = revision();
    bool isRoot_ = false;
};

} // namespace Engine
