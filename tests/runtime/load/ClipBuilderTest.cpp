/*
 * Builds display objects from library text and checks what comes out, by rendering them to pixels
 * or by asking for their frames, children and bounds. Each test expands a clip by name, hands the
 * result to the builder and looks at the object tree it returns. The cases cover masks, still
 * shapes joined into one, phases and the bounds of boxes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/display/MovieClip.hpp"
#include "runtime/library/Libraries.hpp"
#include "runtime/load/ClipBuilder.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/Stepping.hpp"

namespace runtime {
namespace {

// Bases are constructed before members, so the platform is ready when the sheet cache asks for its
// files. The builder is given the cache and therefore has to be declared after it.
struct ClipBuilderTest : ::testing::Test, headless::Stepping {
    SheetCache sheets{platform.files()};
    ClipBuilder builder{sheets};

    // The library is local and ends with this call, while the cache and the builder last for the
    // whole test.
    std::shared_ptr<DisplayObject> build(const std::string& body, const std::string& name) {
        auto library = library::test::library(body);
        return builder.build(library.expand(name));
    }
};

TEST_F(ClipBuilderTest, MasksOfClipsAndGroupsFollowTheTimelineAndClip) {
    // The mask covers x from 50 to 150 on frame 1. Its track adds 50 on frame 2, which makes that
    // 100 to 200, so x = 60 falls out of it and x = 160 comes in.
    const auto clip = build(R"(
        <clip name="masked" frames="2">
          <rect left="0" top="0" width="200" height="200" fill="#FF0000"/>
          <mask><rect left="50" top="50" width="100" height="100" x="1:0 2:50~hold"/></mask>
        </clip>)",
                            "masked");
    Image picture = runtime.painter().render(*clip, Matrix{}, 200, 200);
    EXPECT_EQ(picture.pixel(100, 100), 0xFFFF0000u) << "inside the mask";
    EXPECT_EQ(picture.pixel(20, 20), 0u) << "outside it";
    // The picture already taken does not follow the clip, so it has to be rendered again after the
    // jump.
    std::static_pointer_cast<MovieClip>(clip)->gotoAndStop(2);
    picture = runtime.painter().render(*clip, Matrix{}, 200, 200);
    EXPECT_EQ(picture.pixel(60, 100), 0u) << "the mask moved right with its track";
    EXPECT_EQ(picture.pixel(160, 100), 0xFFFF0000u);

    auto library = library::test::library(R"(
        <clip name="grouped">
          <group>
            <rect left="0" top="0" width="200" height="200" fill="#0000FF"/>
            <mask><rect left="100" top="0" width="100" height="200"/></mask>
          </group>
        </clip>)");
    const auto grouped = builder.build(library.expand("grouped"));
    picture = runtime.painter().render(*grouped, Matrix{}, 200, 200);
    // The group's mask covers only x from 100 to 200: the blue at 50 is cut away and the blue at
    // 150 stays.
    EXPECT_EQ(picture.pixel(50, 100), 0u);
    EXPECT_EQ(picture.pixel(150, 100), 0xFF0000FFu);
}

TEST_F(ClipBuilderTest, StillShapesDrawnAsOneLookAsTheyDoEachByItself) {
    // Named, they are kept apart; the same shapes unnamed are joined into one.
    const auto shapes = [](bool named) {
        // Gives either a whole name attribute or nothing, so the two versions of the clip differ
        // in their names alone.
        const auto name = [&](const char* n) { return named ? fmt::format(" name=\"{}\"", n) : std::string(); };
        return fmt::format(R"(<clip name="panel">
          <rect{} left="10" top="19" width="160" height="100" radius="20" fill="#3A1F47" stroke="#3A1F47"/>
          <rect{} left="10" top="10" width="160" height="100" radius="20" fill="#FFA552" stroke="#3A1F47"/>
          <ellipse{} x="90" y="60" width="60" height="40" fill="none" stroke="#FFFFFF" strokeWidth="5"/>
          <rect{} x="30" y="20" width="40" height="6" fill="#FFFFFF" alpha="0.5"/>
        </clip>)",
                           name("a"), name("b"), name("c"), name("d"));
    };
    const auto apart = build(shapes(true), "panel");
    const auto joined = build(shapes(false), "panel");
    // Shows first that the builder really took two different ways, four children against one. If
    // both came out alike, equal pictures would prove nothing.
    ASSERT_EQ(std::static_pointer_cast<MovieClip>(apart)->numChildren(), 4);
    ASSERT_EQ(std::static_pointer_cast<MovieClip>(joined)->numChildren(), 1);
    const Image one = runtime.painter().render(*apart, Matrix{}, 180, 130);
    const Image other = runtime.painter().render(*joined, Matrix{}, 180, 130);
    int differ = 0;
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 180; ++x) {
            const std::uint32_t a = one.pixel(x, y);
            const std::uint32_t b = other.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                // Compares the four 8-bit channels one by one and lets each differ by up to 2, for
                // rounding where half-clear edges are blended in another order. The casts to int
                // come before the subtraction, which would wrap round in unsigned numbers.
                differ += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2;
            }
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(other.pixel(100, 23), one.pixel(100, 23)) << "the gloss over the body";
    // The ellipse is centred on (90, 60) and 40 high, so its lower edge is at y = 80, in the
    // middle of the 5 wide stroke, where the white is full.
    EXPECT_EQ(other.pixel(90, 60 + 20), 0xFFFFFFFFu) << "the ring's stroke, unfilled";
}

// Frames count from 1, so a phase of 3 starts at frame 4. The phase is written on "inner" alone,
// and "deep" inside it must start at 4 as well.
TEST_F(ClipBuilderTest, APhaseStartsAClipAndAllInsideItThatManyFramesIn) {
    auto library = library::test::library(R"(
        <clip name="deep" frames="10"><rect width="10" height="10" x="1:0 10:90"/></clip>
        <clip name="inner" frames="10"><child name="deep" use="deep"/></clip>
        <clip name="outer"><child name="inner" use="inner" phase="3"/></clip>)");
    const auto outer = std::static_pointer_cast<MovieClip>(builder.build(library.expand("outer")));
    const auto inner = std::static_pointer_cast<MovieClip>(outer->getChildByName("inner"));
    // A child that is not found gives a null pointer, which the cast passes on, so this has to
    // come before the pointer is used.
    ASSERT_TRUE(inner);
    const auto deep = std::static_pointer_cast<MovieClip>(inner->getChildByName("deep"));
    ASSERT_TRUE(deep);
    EXPECT_EQ(inner->currentFrame(), 4);
    EXPECT_EQ(deep->currentFrame(), 4);
}

} // namespace
} // namespace runtime

namespace runtime {
namespace {

TEST_F(ClipBuilderTest, ABoxAwayFromItsOriginIsBoundedByItsRectangleAlone) {
    // Collision boxes are compared by their bounds, which must not reach back to the origin.
    const auto clip =
        build(R"(<clip name="boxed"><box left="300" top="200" width="100" height="50"/></clip>)", "boxed");
    // Measured in the clip's own coordinates. Bounds that took in the origin would be 0, 0, 400,
    // 250 and would touch things far from the box.
    EXPECT_EQ(clip->getBounds(clip.get()), (Rect{300, 200, 100, 50}));
}

} // namespace
} // namespace runtime
