/*
 * Checks that the pointer's shape follows what a touch at that point would reach, not what is
 * painted there. Each case arranges a screen with one text field and asks for the shape at one
 * point.
 */
#include "Engine/Desktop/PointerShape.h"

#include "Engine/Widgets/TextField.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

constexpr Point middle{100, 100};

/// A field alone on a bare engine's screen, for each case to add to.
struct FieldOnScreen {
    Device device;
    Runtime& runtime = device.boot();
    // Centred on 100, 100, the field spans 40 to 160 across and 85 to 115 down. So 45, 90 lies
    // just inside it and 20, 100 outside.
    TextField& field = runtime.stage().scenes().add<TextField>({.size = {120, 30}, .at = middle});

    // Added after the field and so in front of it, covering the middle point.
    Rect& addInFront() { return runtime.stage().scenes().add<Rect>({.size = {40, 40}, .at = middle}); }
};

TEST(PointerShape, IsAnIBeamWhereATouchWouldReachATextFieldAndAnArrowElsewhere) {
    const struct {
        const char* what;
        std::function<void(FieldOnScreen&)> arrange;
        Point at;
        Qt::CursorShape shape;
    } cases[] = {
        {"over the field's text", [](auto& test) { test.field.setText("نیما"); }, middle, Qt::IBeamCursor},
        {"over its edge", [](auto&) {}, {45, 90}, Qt::IBeamCursor},
        {"beside it", [](auto&) {}, {20, 100}, Qt::ArrowCursor},
        {"under a picture that only paints", [](auto& test) { test.addInFront(); }, middle, Qt::IBeamCursor},
        {"under a backdrop that takes touches", [](auto& test) { test.addInFront().swallowTouches(); }, middle,
         Qt::ArrowCursor},
        {"where it is hidden", [](auto& test) { test.field.setVisible(false); }, middle, Qt::ArrowCursor},
        {"while nothing can be touched", [](auto& test) { test.runtime.setActivityIndicator(true); }, middle,
         Qt::ArrowCursor},
    };
    for (const auto& [what, arrange, at, shape] : cases) {
        // A new device for each case, so that no backdrop or hidden field carries over to the
        // next.
        FieldOnScreen test;
        arrange(test);
        EXPECT_EQ(pointerShapeAt(test.runtime, at), shape) << what;
    }
}

} // namespace
} // namespace Engine
