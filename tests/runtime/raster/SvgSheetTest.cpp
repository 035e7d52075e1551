/*
 * Loads SVG text as a sheet of named drawings and checks what is listed, where each drawing sits
 * and what it rasterises to. Most tests share one small sheet whose three drawings cover a moved
 * origin, declared bounds and a colour of their own. Bounds and raster offsets are measured from a
 * drawing's own origin, not from the sheet's corner. The remaining tests cover errors, which must
 * name the file, and a sheet with a thousand drawings.
 */
#include <gtest/gtest.h>

#include "runtime/raster/SvgSheet.hpp"

namespace runtime {
namespace {

// Two drawings laid out side by side for a browser, one with currentColor, one with bounds larger than its ink, and a
// group without an id, which is not a drawing.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200">
<style>.ink{fill:#00FF00}</style>
<defs><rect id="tile" width="10" height="10"/></defs>
<g id="square" transform="translate(100 50)"><rect x="-10" y="-20" width="40" height="30" fill="currentColor"/></g>
<g id="boxed" transform="translate(300,150)" data-bounds="-50 -50 100 100"><use href="#tile" class="ink"/></g>
<g id="tinted" color="#0000FF"><rect x="5" y="5" width="10" height="10" fill="currentColor"/></g>
<g><rect width="400" height="200"/></g>
</svg>)svg";

TEST(SvgSheet, ListsTopLevelDrawingsWithTheirOrigins) {
    const SvgSheet sheet(kSheet, "fixture.svg");
    // Ids come in document order, and the group without an id leaves no gap or empty entry.
    EXPECT_EQ(sheet.drawingIds(), (std::vector<std::string>{"square", "boxed", "tinted"}));
    EXPECT_TRUE(sheet.hasDrawing("boxed"));
    EXPECT_FALSE(sheet.hasDrawing("tile")) << "defs are not drawings";
    // The fixture separates the two translation numbers with a space here and with a comma in
    // "boxed"; both have to parse. With no transform, as in "tinted", the origin is (0, 0).
    EXPECT_EQ(sheet.origin("square"), (Point{100, 50}));
    EXPECT_EQ(sheet.origin("boxed"), (Point{300, 150}));
    EXPECT_EQ(sheet.origin("tinted"), (Point{0, 0}));
}

TEST(SvgSheet, BoundsAreInkUnlessDeclared) {
    const SvgSheet sheet(kSheet, "fixture.svg");
    // The rectangle's own coordinates, without the group's translation of (100, 50).
    EXPECT_EQ(sheet.bounds("square"), (Rect{-10, -20, 40, 30}));
    // The ink is just the 10 by 10 tile, so these numbers can come only from the declared bounds.
    EXPECT_EQ(sheet.bounds("boxed"), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(sheet.bounds("tinted"), (Rect{5, 5, 10, 10}));
}

TEST(SvgSheet, RasterisesTheInkAtScaleAroundTheOrigin) {
    const SvgSheet sheet(kSheet, "fixture.svg");
    const RasterDrawing square = sheet.rasterise("square", 2, 0xFF0000);
    // 40 by 30 units at scale 2. The offset below is the ink's corner scaled likewise, (-10, -20)
    // to (-20, -40).
    EXPECT_EQ(square.image.width(), 80);
    EXPECT_EQ(square.image.height(), 60);
    EXPECT_EQ(square.offset, (Point{-20, -40}));
    // The colour is passed as plain RGB and comes out with full alpha, here at the first pixel and
    // next at the last.
    EXPECT_EQ(square.image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(square.image.pixel(79, 59), 0xFFFF0000u);
    EXPECT_DOUBLE_EQ(square.alphaAt({0, 0}), 1);
    // At scale 2 the ink runs from -20 for 80 pixels, so 60 is the first position past it.
    EXPECT_DOUBLE_EQ(square.alphaAt({60, 0}), 0) << "past the ink";

    const RasterDrawing boxed = sheet.rasterise("boxed", 1.5);
    // The tile's 10 units at scale 1.5.
    EXPECT_EQ(boxed.image.width(), 15) << "the ink, not the declared bounds";
    EXPECT_EQ(boxed.offset, (Point{0, 0}));
    // The fill is set by a class on the `use` element and reaches the tile by inheritance.
    EXPECT_EQ(boxed.image.pixel(7, 7), 0xFF00FF00u) << "the sheet's style applies";
}

TEST(SvgSheet, CurrentColorComesFromTheCallerElseTheSheet) {
    const SvgSheet sheet(kSheet, "fixture.svg");
    EXPECT_EQ(sheet.rasterise("tinted", 1).image.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(sheet.rasterise("tinted", 1, 0x123456).image.pixel(5, 5), 0xFF123456u);
    EXPECT_EQ(sheet.rasterise("square", 1, 0x00FF00).image.pixel(5, 5), 0xFF00FF00u);
    // The same drawing at the same scale as the line before, so a result remembered without its
    // colour would show up here.
    EXPECT_EQ(sheet.rasterise("square", 1, 0xFF0000).image.pixel(5, 5), 0xFFFF0000u) << "each colour its own";
    EXPECT_EQ(sheet.rasterise("square", 1).image.pixel(5, 5), 0xFF000000u) << "black by default";
}

TEST(SvgSheet, FailuresNameTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each must fail while loading, as nothing is rasterised in the loop. The last two are
    // well-formed XML: one drawing is rotated rather than translated, the other gives two numbers
    // for its bounds instead of four.
    const Case cases[] = {
        {"not XML", "<svg xmlns="},
        {"not SVG", "\x89PNG\r\n\x1a\n"},
        {"a turned drawing",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" transform="rotate(3)"/></svg>)svg"},
        {"bad bounds", R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" data-bounds="1 2"/></svg>)svg"},
    };
    for (const Case& c : cases) {
        try {
            SvgSheet sheet(c.bytes, "art/broken.svg");
            ADD_FAILURE() << c.what << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("art/broken.svg"), std::string::npos) << c.what << ": " << e.what();
        }
    }
    const SvgSheet sheet(kSheet, "fixture.svg");
    EXPECT_THROW(sheet.rasterise("missing", 1), std::runtime_error);
}

TEST(SvgSheet, ListsAThousandDrawingsFromOneScan) {
    std::string bytes = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
    for (int i = 0; i < 1000; ++i) {
        // Each id carries its own x position, so a lookup that found the wrong drawing would give
        // the wrong origin.
        bytes += "<g id=\"d" + std::to_string(i) + "\" transform=\"translate(" + std::to_string(i) +
                 " 0)\"><circle r=\"5\"/></g>";
    }
    bytes += "</svg>";
    const SvgSheet sheet(bytes, "many.svg");
    ASSERT_EQ(sheet.drawingIds().size(), 1000u);
    EXPECT_EQ(sheet.origin("d999"), (Point{999, 0}));
    // A radius of 5 makes the ink 10 wide. It lies around x = 999, far beyond the 100-unit view
    // box.
    EXPECT_EQ(sheet.rasterise("d999", 1).image.width(), 10) << "ink outside the view box still draws";
}

} // namespace
} // namespace runtime
