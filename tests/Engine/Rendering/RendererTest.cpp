/*
 * Checks that repainting only what changed leaves the same screen as painting everything, and that
 * wipes, captures, preparation and missing assets come out as intended. Tests build a display tree
 * on the stage, have the device paint it, and look at single colours or at the number of pixels
 * painted. The random tests let a Scrambler alter the tree and measure the patched screen against
 * one from a new Renderer over the same runtime. What happens between two calls of paint() is what
 * the second has to cover, so the places of these calls matter.
 */
#include "Engine/Rendering/Renderer.h"

#include "Data/ColorsAndFonts.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/ParticleEmitter.h"
#include "Engine/Display/Spark.h"
#include "Engine/Display/Text.h"
#include "Engine/Services/Files.h"
#include "Support/EngineTest.h"
#include "Support/ThreadPoolStarts.h"

#include <functional>
#include <numeric>

namespace Engine {
namespace {

using RendererTest = Tests::EngineTest;

constexpr Color red{1, 0, 0};
constexpr Color black{0, 0, 0};
constexpr const char* picture = "Assets/Theme1/Commons/greenButton.png";

TEST_F(RendererTest, OnlyWhatVisiblyChangedIsPainted) {
    auto& square = stage.add<Rect>({.size = {20, 20}, .at = {50, 50}, .fill = red});
    auto& hiddenScene = stage.add<Group>();
    // This one and the one below keep changing as time passes, but the first sits in a hidden
    // group and the second lies left of the screen, so neither may cause any painting.
    hiddenScene.add<Rect>({.size = {99, 99}, .fill = red}).blink(100ms, "blink");
    hiddenScene.setVisible(false);
    stage.add<Rect>({.size = {20, 20}, .at = {-500, 0}, .fill = red}).blink(100ms, "blink");
    EXPECT_EQ(device.paint(), 405 * 720);

    // Lets both blinks move on. The square is then given the size it has, and its x goes to 60 and
    // back, so in the end nothing looks different.
    device.advance(70ms);
    square.setSize({20, 20});
    square.setX(60);
    square.setX(50);
    EXPECT_EQ(device.paint(), 0);

    square.setX(60);
    // The old and new places together cover 30 by 20 units. At 405 / 320, about 1.27 pixels to a
    // unit, that is some 38 by 26 pixels, so the bound leaves room for a margin but not for much
    // else.
    EXPECT_THAT(device.paint(), testing::AllOf(testing::Gt(0), testing::Lt(50 * 35)));
    // At 45 the square has left, as it now covers 50 to 70; a patch that took in only the new
    // place would leave red here.
    EXPECT_EQ(device.colorAt({45, 50}), black);
    EXPECT_EQ(device.colorAt({65, 50}), red);
}

TEST_F(RendererTest, ABackgroundHidesWhatIsBehindItOnlyWhileItIsOpaque) {
    stage.add<Rect>({.size = {400, 400}, .at = {50, 50}, .fill = red});
    auto& background = stage.add<Image>({"Assets/Theme1/Commons/background.png", {200, 200}, {50, 50}});
    auto& dot = stage.add<Rect>({.size = {4, 4}, .at = {50, 50}, .fill = black});
    // Hiding the dot calls for a repaint of its few units alone, and colorAt() brings the screen
    // up to date before it reads. If the red behind were skipped while the background lets it
    // through, the value would be too low.
    const auto uncoveredRed = [&] {
        dot.setVisible(true);
        device.paint();
        dot.setVisible(false); // A patch that lies wholly within the background.
        return device.colorAt({50, 50}).red;
    };
    EXPECT_LT(uncoveredRed(), 0.4);
    background.setAlpha(0.5);
    EXPECT_GT(uncoveredRed(), 0.5);
    background.setAlpha(1);
    // Opaque by its alpha, yet wiped away altogether: the red must come through at full strength,
    // so alpha alone cannot decide what is hidden.
    background.setWipe(0);
    EXPECT_EQ(uncoveredRed(), 1);
}

/// Builds and changes a display tree at random, with every kind of object.
class Scrambler {
public:
    /// Unless it distorts, nothing is scaled, turned or wiped.
    Scrambler(Group& stage, bool distorts) : stage_(stage), random_(stage.runtime().random()), distorts_(distorts) {}

    // Makes one random change to one random descendant, or adds something if there is none. Three
    // of the twelve draws add and one removes, so the tree tends to fill, though removing a group
    // takes its contents along.
    void change() {
        // Gathered anew for each change, since the one before may have removed objects.
        std::vector<DisplayObject*> objects;
        stage_.forEachDescendant([&](DisplayObject& object) { objects.push_back(&object); });
        if (objects.empty())
            return addTo(stage_);
        DisplayObject& object = *objects[random_.integer(0, static_cast<int>(objects.size()) - 1)];
        auto* group = dynamic_cast<Group*>(&object);
        // clang-format off
        switch (random_.integer(0, 11)) {
        case 0:  return object.setPosition(somewhere());
        // The scale and the turn go back to plain about half the time even when distorting, so
        // upright and distorted objects mix.
        case 1:  return object.setScale(distorts_ && random_.integer(0, 1) == 1 ? random_.real(0, 2) : 1);
        case 2:  return object.setRotation(distorts_ && random_.integer(0, 1) == 1 ? random_.real(0, 360) : 0);
        // About a third of the draws lie above 1, which brings up objects at full opacity often
        // enough to cover others.
        case 3:  return object.setAlpha(random_.real(0, 1.5));
        case 4:  return object.setVisible(random_.integer(0, 2) > 0);
        case 5:  return object.toFront();
        case 6:  return object.toBack();
        case 7:  return object.removeSelf();
        case 8:  return restyle(object);
        default: return addTo(group ? *group : stage_);
        }
        // clang-format on
    }

private:
    // Negative places let objects hang over the top and left edges of the screen.
    Point somewhere() { return {random_.real(-20, 250), random_.real(-20, 350)}; }
    Size someSize() { return {random_.real(1, 150), random_.real(1, 150)}; }
    Color someColor() { return Color::hex(random_.integer(0, 0xffffff), random_.real(0.3, 1)); }

    // The last kind makes a new group and calls itself to put something inside, so a group never
    // starts out empty. One draw in six goes a level deeper, which keeps the nesting short.
    void addTo(Group& group) {
        const int kind = random_.integer(0, 5);
        if (kind == 0)
            group.add<Rect>({.size = someSize(), .at = somewhere(), .fill = someColor()});
        else if (kind == 1)
            group.add<Rect>({someSize(), somewhere(), 8, someColor(), "", {3, someColor()}});
        else if (kind == 2)
            group.add<Image>({picture, someSize(), somewhere()});
        else if (kind == 3)
            group.add<Text>({"گچ پژ Ågy", Data::ColorsAndFonts::lalezar, 30, someColor(), somewhere()});
        else if (kind == 4)
            group.add<Spark>({picture, random_.real(0, 150), somewhere()});
        else
            addTo(group.add<Group>(somewhere() * 0.3));
    }

    // The order of the casts counts. Without distortion an image is not wiped but falls through to
    // the tests below it.
    void restyle(DisplayObject& object) {
        if (auto* group = dynamic_cast<Group*>(&object))
            group->setClip(Box::at(somewhere() * 0.3, someSize() * 2));
        else if (auto* image = dynamic_cast<Image*>(&object); image && distorts_)
            image->setWipe(random_.real(0, 1.5));
        else if (auto* text = dynamic_cast<Text*>(&object))
            text->setText(std::to_string(random_.integer(0, 99999)));
        else if (auto* rect = dynamic_cast<Rect*>(&object))
            rect->setSize(someSize());
    }

    Group& stage_;
    // Refers to the runtime's own generator, so a copy of the Scrambler carries on the same
    // sequence.
    Random& random_;
    bool distorts_;
};

/// Qt samples what is turned or scaled in fixed-point steps from the edge of the patch, which shifts a few shades.
constexpr int tooFaintToSee = 10;

/// The screen as painted whole by a renderer that has never painted before, so that it can take nothing from an
/// earlier frame, as the device's own renderer would even when made to repaint everything.
QImage paintedAfresh(Device& device) {
    Renderer fresh(device.runtime());
    // Must match the device before the update, or the two screens could not be compared byte by
    // byte.
    fresh.setScreenSize(device.screenSize());
    fresh.update();
    return fresh.screen();
}

/// The furthest that a colour byte of the screen, as patched so far, is from that of a full repaint.
int mismatch(Device& device) {
    // Brings the patched screen up to the present state of the tree, which is what the fresh
    // renderer will paint.
    device.paint();
    const QImage& patched = device.runtime().renderer().screen();
    const QImage whole = paintedAfresh(device);
    if (patched == whole)
        return 0;
    const auto further = [](int one, int other) { return std::max(one, other); };
    const auto distance = [](uchar one, uchar other) { return std::abs(one - other); };
    const uchar* bytes = patched.constBits();
    // An inner product with its two operations replaced: the distance stands in for the
    // multiplication and the maximum for the sum. Bytes 10 and 200 against 12 and 195 give
    // distances 2 and 5, hence 5. Both images need the same size and format, since only the length
    // of the first is used.
    return std::inner_product(bytes, bytes + patched.sizeInBytes(), whole.constBits(), 0, further, distance);
}

int worstMismatch(Device& device, Scrambler scrambler) {
    int worst = 0;
    // Makes 60 times 6 changes, each with a frame and a paint of its own, so that patches pile up
    // on one another. The full repaint is compared once a round; it leaves the device's screen
    // alone, so a stale pixel stays there until something paints over it.
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 6; ++change) {
            scrambler.change();
            device.frame();
            device.paint();
        }
        worst = std::max(worst, mismatch(device));
    }
    return worst;
}

TEST_F(RendererTest, APartialRepaintEqualsAFullOnePixelForPixel) {
    EXPECT_EQ(worstMismatch(device, Scrambler(stage, false)), 0);
}

TEST_F(RendererTest, WhatIsTurnedOrScaledLeavesNoTrail) {
    // Its particles go on changing from frame to frame, on top of the changes made by the
    // Scrambler.
    stage.add<ParticleEmitter>({.path = "Assets/Theme1/Effects/fireworks.json", .at = {160, 200}});
    EXPECT_LE(worstMismatch(device, Scrambler(stage, true)), tooFaintToSee);
}

TEST_F(RendererTest, WhatPassesOverATurnedEdgeLeavesNoStepInIt) {
    for (int i = 0; i < 12; ++i) {
        auto& card = stage.add<Image>({picture, {60, 200}, {160, 280}, Picture::Fit::Cover});
        // Twelve cards fan out around one centre, from 7 to 7 + 14.3 * 11 = 164.3 degrees, so
        // their edges cross patches at many slopes. Every third is also wiped, which adds edges
        // inside the picture.
        card.setRotation(7 + 14.3 * i);
        card.setWipe(i % 3 == 0 ? 0.8 : 1);
    }
    auto& passer = stage.add<Rect>({.size = {23, 17}});
    for (int step = 0; step < 200; ++step) {
        // Stays within 100 units of the cards' centre each way, so nearly every patch cuts through
        // some turned edge. The comparison waits until the end, when any steps have had 200 paints
        // to build up.
        passer.setPosition(runtime.random().real(60, 260), runtime.random().real(180, 380));
        device.paint();
    }
    EXPECT_LE(mismatch(device), tooFaintToSee);
}

/// Waking Qt's thread pool costs more than the blending that it would share, in every frame of a shake or a turn.
TEST_F(RendererTest, ATurnedPictureIsBlendedOnThePaintingThread) {
    // A key of the footer and a panel three times as wide, as they lean from upright: a nearly level edge crosses a
    // whole row of pixels.
    device.paint();
    for (const Size size : {Size{74, 44}, Size{240, 110}}) {
        for (const double degrees : {0.001, 0.02, 0.1, 0.5, 2.0, 10.0, 45.0, 89.99, 178.0}) {
            auto& key = stage.add<Image>({picture, size, {160, 300}});
            key.setRotation(degrees);
            // Taken after the key is in place. As the key before it has been removed and painted
            // away, the difference belongs to one painting of one turned picture.
            const long before = Tests::threadPoolStarts();
            device.paint();
            EXPECT_EQ(Tests::threadPoolStarts(), before) << size.width << " wide, turned " << degrees << " degrees";
            key.removeSelf();
            device.paint();
        }
    }
}

/// A group that has not changed is drawn as it was in the frame before, so a change deep inside one must reach it
/// however the frames before went.
TEST_F(RendererTest, AChangeDeepInsideAGroupIsSeenWhateverChangedBefore) {
    // A change may touch the square, the group around it or, by way of the parent, the outer
    // group; the name shows up in a failure.
    struct Case {
        const char* what;
        std::function<void(Group& inner, Rect& square)> change;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"moved",        [](Group&, Rect& square) { square.setX(120); }},
        {"faded",        [](Group&, Rect& square) { square.setAlpha(0.4); }},
        {"hidden",       [](Group&, Rect& square) { square.setVisible(false); }},
        {"restyled",     [](Group&, Rect& square) { square.setSize({10, 10}); }},
        {"sent back",    [](Group&, Rect& square) { square.toBack(); }},
        {"removed",      [](Group&, Rect& square) { square.removeSelf(); }},
        {"added to",     [](Group& inner, Rect&) { inner.add<Rect>({.size = {30, 30}, .at = {10, 10}, .fill = red}); }},
        {"clipped",      [](Group& inner, Rect&) { inner.setClip(Box::at({}, {20, 20})); }},
        {"clipped round", [](Group& inner, Rect&) { inner.parent()->setClip(Box::at({}, {30, 30})); }},
        {"group hidden", [](Group& inner, Rect&) { inner.setVisible(false); }},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto& outer = stage.add<Group>(Point{50, 50});
        auto& inner = outer.add<Group>(Point{10, 10});
        auto& square = inner.add<Rect>({.size = {40, 40}, .at = {20, 20}, .fill = red});
        inner.add<Rect>({.size = {20, 20}, .at = {30, 30}, .fill = Color{0, 0, 1}});
        auto& neighbour = outer.add<Rect>({.size = {20, 20}, .at = {150, 0}, .fill = red});
        device.paint();
        // The neighbour belongs to the outer group only, so the next paint meets an outer group
        // that changed around an inner one that did not. It moves once more before the change
        // under test, which therefore arrives when the outer group has already been altered in
        // this frame. A notice that went no further for that reason must still not leave the inner
        // group as it was.
        neighbour.setX(160);
        device.paint();
        neighbour.setX(170);
        test.change(inner, square);
        device.paint();
        EXPECT_EQ(runtime.renderer().screen(), paintedAfresh(device));
        // Painted away as well, so the next case starts from an empty screen.
        outer.removeSelf();
        device.paint();
    }
}

TEST_F(RendererTest, TheContentIsCentredBetweenBarsThatNothingPaintsOver) {
    // At this height a unit is one pixel, so the content is 320 wide with (1000 - 320) / 2 = 340
    // pixels on either side. It fills columns 340 to 659, and the places -1 and 320 lie just
    // outside it.
    runtime.renderer().setScreenSize({1000, 568});
    stage.add<Rect>({.size = {5000, 5000}, .fill = red});
    EXPECT_EQ(device.colorAt({-1, 100}), black);
    EXPECT_EQ(device.colorAt({320, 100}), black);
    EXPECT_EQ(runtime.renderer().screen().pixelColor(340, 0), Qt::red);
    EXPECT_EQ(runtime.renderer().screen().pixelColor(659, 567), Qt::red);
}

TEST_F(RendererTest, AWipeSweepsClockwiseFromTheTop) {
    // A quarter of the turn shows only the quadrant above and to the right of the centre, as
    // heights grow downwards. One point is tested in each quadrant.
    stage.add<Image>({picture, {200, 200}, {100, 100}}).setWipe(0.25);
    EXPECT_NE(device.colorAt({120, 80}), black);
    for (const Point elsewhere : {Point{120, 120}, Point{80, 120}, Point{80, 80}})
        EXPECT_EQ(device.colorAt(elsewhere), black);
}

TEST_F(RendererTest, ACaptureHoldsTheObjectAloneAtTheScreensResolution) {
    // Two pixels to a unit, so the card of 40 by 20 is captured as 80 by 40.
    runtime.renderer().setScreenSize({640, 1136});
    auto& card = stage.add<Group>(Point{100, 100}).add<Rect>({.size = {40, 20}, .fill = red});
    // Lies over the whole card on the stage; blue in the capture would mean that it was taken from
    // the screen.
    stage.add<Rect>({.size = {900, 900}, .fill = Color{0, 0, 1}});
    const std::string file = device.files.temporaryPath("card.png");

    ASSERT_TRUE(runtime.stage().capture(card, file));
    const QImage captured(QString::fromStdString(file));
    EXPECT_EQ(captured.size(), QSize(80, 40));
    EXPECT_EQ(captured.pixelColor(0, 0), Qt::red);
    // The path leads through a regular file as if it were a folder, so nothing can be written
    // there.
    EXPECT_FALSE(runtime.stage().capture(card, file + "/no/such/folder.png"));
}

TEST_F(RendererTest, WhatIsPreparedAheadIsReadAFewAtATimeAndNotAgainWhenShown) {
    const std::string file = device.files.temporaryPath("prepared.png");
    // Works on a copy because the test overwrites the file further down.
    ASSERT_TRUE(QImage(QString::fromStdString(Files::locateAsset(picture))).save(QString::fromStdString(file)));
    auto& scene = stage.add<Group>();
    scene.add<Image>({file, {100, 60}, {100, 100}});
    scene.add<Image>({file, {40, 40}, {200, 200}});
    scene.setVisible(false);

    std::vector<std::size_t> steps;
    // Each call returns where the next should start, or nothing at the end. Given 0 as the last
    // argument it gets through one image a call, so the starts are 0, 1 and 2, and the call from 2
    // finds nothing left.
    for (auto next = std::optional<std::size_t>(0); next; next = runtime.renderer().prepare(scene, *next, 0))
        steps.push_back(*next);
    EXPECT_EQ(steps, (std::vector<std::size_t>{0, 1, 2}));
    // The first paint is still that of the whole screen, so preparing has not painted anything
    // itself.
    EXPECT_EQ(device.paint(), 405 * 720);

    QImage other(8, 8, QImage::Format_RGB32);
    // The file now holds plain red. If showing the scene read it again, both places would turn
    // red.
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(QString::fromStdString(file)));
    scene.setVisible(true);
    device.paint();
    for (const Point at : {Point{100, 100}, Point{200, 200}})
        EXPECT_NE(device.colorAt(at), red) << at.x;
}

TEST_F(RendererTest, AMissingAssetIsReportedOnceAndLeftBlank) {
    stage.add<Image>({"Assets/none.png", {50, 50}, {50, 50}}).setWipe(0.5);
    stage.add<Image>({"Assets/none.png", {50, 50}, {50, 50}}).setRotation(30);
    stage.add<Rect>({.size = {50, 50}, .at = {50, 50}, .cornerRadius = 5, .image = "Assets/none.png"});
    // This file exists but is a picture, not a description of particles, and is reported in the
    // same words as one that is absent.
    stage.add<ParticleEmitter>({.path = picture});
    // A width above 0 means that the text is still laid out when its font cannot be found.
    EXPECT_GT(stage.add<Text>({.text = "text", .font = {"Assets/none.ttf"}}).width(), 0);
    device.frame();
    // Lies within all three objects that ask for the absent picture.
    EXPECT_EQ(device.colorAt({55, 50}), black);
    // Three objects name the same picture, and it is listed once.
    expectedProblems = {"Missing: Assets/none.png", std::string("Missing: ") + picture, "Missing: Assets/none.ttf"};
}

TEST(HighResolutionTest, AnImageFillsItsBox) {
    Device device;
    Runtime& runtime = device.boot({.imageSuffixes = {{"@2x", 1}}});
    runtime.stage().scenes().add<Image>({.path = picture, .size = {100, 100}, .at = {100, 100}});
    // The box runs from 50 to 150, and this point lies three quarters of the way across and down.
    // A picture that filled just the upper left quarter would leave it black.
    EXPECT_NE(device.colorAt({125, 125}), black);
}

TEST(AssetIndexTest, TheSharpestFileThatSuitsTheScreenAndExistsIsChosen) {
    Device device;
    AssetIndex assets(device.boot({.imageSuffixes = {{"@2x", 1.5}, {"@9x", 3}}}));
    // A hair below the limit of 1.5, so the plain file is still the one.
    EXPECT_TRUE(assets.imageFile(picture, 1.49).endsWith(u"/greenButton.png"));
    EXPECT_TRUE(assets.imageFile(picture, 1.5).endsWith(u"/greenButton@2x.png"));
    // A scale of 4 passes the limit of 3 too, but there is no file with that suffix, so the choice
    // falls back to the next sharpest.
    EXPECT_TRUE(assets.imageFile(picture, 4).endsWith(u"/greenButton@2x.png"));
}

} // namespace
} // namespace Engine
