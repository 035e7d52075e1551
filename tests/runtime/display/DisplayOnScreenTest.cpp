/*
 * Puts display objects on a headless stage and checks the pixels that reach the screen, covering
 * text input, masks, bitmaps and glow filters. Each test builds its objects, adds them to the
 * stage and steps time so that they are painted before a pixel is read. Some tests also draw the
 * same kind of object off screen, where untouched pixels stay fully transparent instead of showing
 * the black background.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/Stepping.hpp"

namespace runtime {
namespace {

struct DisplayOnScreen : ::testing::Test, headless::Stepping {
    // The square is drawn from its own origin, so x and y place its top left corner. The colour
    // has no alpha and comes out opaque: 0xFF0000 reads back as 0xFFFF0000.
    std::shared_ptr<Sprite> square(unsigned color, double x, double y, double size) {
        auto sprite = std::make_shared<Sprite>();
        sprite->graphics().beginFill(color);
        sprite->graphics().drawRect(0, 0, size, size);
        sprite->setX(x);
        sprite->setY(y);
        return sprite;
    }
    std::uint32_t pixelAt(int x, int y) { return platform.screen().snapshot().pixel(x, y); }
};

TEST_F(DisplayOnScreen, AnInputFieldTakesTheKeyboardWhenTouchedAndEditsItsLine) {
    auto field = std::make_shared<TextField>();
    field->setType(TextField::Type::Input);
    field->setWidth(400);
    field->setHeight(60);
    field->setX(100);
    field->setY(100);
    field->setMaxChars(8);
    runtime.stage().addChild(field);
    int changes = 0;
    auto owner = std::make_shared<Object>();
    field->addEventListener(event::CHANGE, *owner, [&](Event&) { ++changes; });

    platform.input().after(10).text("ignored");
    runFor(50);
    EXPECT_EQ(field->text(), "") << "without the keyboard it takes nothing";
    // The tap lands inside the field, which spans 100 to 500 across and 100 to 160 down, and gives
    // it the focus that the earlier text lacked.
    platform.input().after(10).tap(150, 120);
    platform.input().after(10).text("Chloé").key(platform::key::BACKSPACE).text("e, 12345");
    runFor(100);
    EXPECT_EQ(runtime.stage().focus(), field);
    // Backspace takes the whole é and leaves "Chlo". Of the 8 characters in "e, 12345" only 4
    // still fit under the limit of 8, giving "Chloe, 1". Each of the two texts and the key counts
    // as one change.
    EXPECT_EQ(field->text(), "Chloe, 1") << "edited, and cut at its length";
    EXPECT_EQ(changes, 3);
}

TEST_F(DisplayOnScreen, MasksClipAndSnapshotsReadExactPixels) {
    auto content = square(0xFF0000, 100, 100, 200);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(150, 150, 50, 50);
    runtime.stage().addChild(content);
    runtime.stage().addChild(mask);
    // The mask is on the stage too, yet its black fill must not show: only its area counts, here
    // 150 to 200 both ways.
    content->setMask(mask);
    runFor(50);
    EXPECT_EQ(pixelAt(175, 175), 0xFFFF0000u) << "inside the mask";
    EXPECT_EQ(pixelAt(120, 120), 0xFF000000u) << "outside it, nothing";

    auto snapshot = std::make_shared<BitmapData>(40, 40, true, 0);
    snapshot->draw(*square(0x00FF00, 0, 0, 20));
    EXPECT_EQ(snapshot->getPixel32(10, 10), 0xFF00FF00u);
    // The 20 by 20 square leaves this part of the 40 by 40 bitmap as it was created, transparent.
    EXPECT_EQ(snapshot->getPixel32(30, 30), 0u);
    auto shown = std::make_shared<Bitmap>(snapshot);
    shown->setX(500);
    shown->setY(500);
    runtime.stage().addChild(shown);
    runFor(50);
    EXPECT_EQ(pixelAt(510, 510), 0xFF00FF00u) << "a bitmap copies its pixels as they are";
}

TEST_F(DisplayOnScreen, AMaskInsideWhatItMasksClipsItOnScreenAndInSnapshots) {
    auto content = square(0xFF0000, 100, 100, 200);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    // As a child, the mask is placed in the content's own coordinates: 50 to 150 there is 150 to
    // 250 on the stage.
    mask->graphics().drawRect(50, 50, 100, 100);
    content->addChild(mask);
    content->setMask(mask);
    runtime.stage().addChild(content);
    runFor(50);
    EXPECT_EQ(pixelAt(200, 200), 0xFFFF0000u) << "inside the mask";
    EXPECT_EQ(pixelAt(120, 120), 0xFF000000u) << "outside it, nothing";
    // The content's stage position is not applied here, so the mask covers 50 to 150 of the
    // picture: 100 is inside it and 20 is outside.
    const Image picture = runtime.painter().render(*content, Matrix{}, 200, 200);
    EXPECT_EQ(picture.pixel(100, 100), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(20, 20), 0u);
}

TEST_F(DisplayOnScreen, AGlowPaintsAroundTheObjectAndFollowsItWhenItMoves) {
    auto sprite = square(0x0000FF, 300, 300, 100);
    sprite->setFilters({GlowFilter{0xFFFF00, 1, 12, 12, 4, 1}});
    runtime.stage().addChild(sprite);
    runFor(50);
    // Four pixels left of the sprite's edge at 300. Neither the blue square nor the black
    // background has any red, so red here can only come from the glow.
    const std::uint32_t near = pixelAt(296, 350);
    EXPECT_GT((near >> 16) & 0xFF, 0x40u) << "yellow spills out of the edge";
    EXPECT_EQ(pixelAt(350, 350), 0xFF0000FFu);
    sprite->setX(600);
    runFor(50);
    EXPECT_EQ(pixelAt(350, 350), 0xFF000000u) << "its old place is painted again";
    EXPECT_EQ(pixelAt(650, 350), 0xFF0000FFu);
}

} // namespace
} // namespace runtime
