#include "Engine/Desktop/PointerShape.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/TouchRouter.h"
#include "Engine/Widgets/TextField.h"

#include <algorithm>

namespace Engine {

Qt::CursorShape pointerShapeAt(Runtime& runtime, Point point) {
    if (runtime.isActivityIndicatorOn())
        return Qt::ArrowCursor;
    // The first object that listens is the first that could take the touch. What only paints lets it through, like
    // the field's own text and border.
    const auto targets = runtime.touches().targetsAt(point);
    const auto taker =
        std::ranges::find_if(targets, [](const auto& target) { return target && (target->onTouch || target->onTap); });
    const bool isField = taker != targets.end() && dynamic_cast<const TextField*>(taker->get()) != nullptr;
    return isField ? Qt::IBeamCursor : Qt::ArrowCursor;
}

} // namespace Engine
