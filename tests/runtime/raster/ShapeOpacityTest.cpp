/*
 * Checks that a shape's opacity is folded into its fill or stroke opacity where that draws the
 * same, and left alone elsewhere. One test runs the fold on small documents and reads the
 * attributes back. The other rasterises a sheet that folds beside one whose extra rule prevents
 * it, and compares the pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/raster/ShapeOpacity.hpp"
#include "runtime/raster/SvgSheet.hpp"

namespace runtime {
namespace {

struct Case {
    const char* what;
    const char* style;
    const char* body;
    /// The shape's attributes afterwards; empty when nothing may change.
    const char* opacity;
    // Expected as exact text. pugixml gives an empty string for a missing attribute, so an empty
    // entry here also means the attribute must not be there.
    const char* fillOpacity;
    const char* strokeOpacity;
};

// An opacity fades the finished shape, so with both fill and stroke painted, fading each by itself
// would let the fill show through the stroke where they overlap. With one paint the factors simply
// multiply: 0.5 * 0.5 = 0.25. The cases that keep 0.5 have a class, an element rule, children, an
// inherited fill opacity or a filter.
const Case CASES[] = {
    {"fill only", "", R"~(<rect id="s" width="4" height="4" stroke="none" opacity="0.5"/>)~", "", "0.5", ""},
    {"stroke only", "", R"~(<path id="s" d="M0 0H9" fill="none" opacity="0.5"/>)~", "", "", "0.5"},
    {"its own fill opacity", "", R"~(<circle id="s" r="4" stroke="none" fill-opacity="0.5" opacity="0.5"/>)~", "",
     "0.25", ""},
    {"fill and stroke overlap", "", R"~(<rect id="s" width="4" height="4" opacity="0.5"/>)~", "0.5", "", ""},
    {"a class of its own", ".c{stroke:red}",
     R"~(<rect id="s" class="c" width="4" height="4" stroke="none" opacity="0.5"/>)~", "0.5", "", ""},
    {"a rule by element", "rect{stroke:red}", R"~(<rect id="s" width="4" height="4" stroke="none" opacity="0.5"/>)~",
     "0.5", "", ""},
    {"a group", "", R"~(<g id="s" stroke="none" opacity="0.5"><rect width="4" height="4"/></g>)~", "0.5", "", ""},
    {"an inherited fill opacity", "",
     R"~(<g fill-opacity="0.5"><rect id="s" width="4" height="4" stroke="none" opacity="0.5"/></g>)~", "0.5", "", ""},
    {"a filter", "", R"~(<rect id="s" width="4" height="4" stroke="none" filter="url(#f)" opacity="0.5"/>)~", "0.5", "",
     ""},
};

TEST(ShapeOpacity, FoldsOnlyWhereTheShapeDrawsTheSame) {
    for (const Case& c : CASES) {
        const std::string text = std::string(R"~(<svg xmlns="http://www.w3.org/2000/svg"><style>)~") + c.style +
                                 "</style><g class=\"far\">" + c.body + "</g></svg>";
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text.c_str())) << c.what;
        // Edits the document in place, so the shape is looked up afterwards.
        foldShapeOpacity(document);
        const pugi::xml_node shape =
            document.find_node([](const pugi::xml_node& n) { return std::string(n.attribute("id").value()) == "s"; });
        EXPECT_STREQ(shape.attribute("opacity").value(), c.opacity) << c.what;
        EXPECT_STREQ(shape.attribute("fill-opacity").value(), c.fillOpacity) << c.what;
        EXPECT_STREQ(shape.attribute("stroke-opacity").value(), c.strokeOpacity) << c.what;
    }
}

// Faded shapes inherit a stroke from their group's class, as a backdrop's do; a rule by element name stops the
// folding without changing what is drawn, which gives the picture to compare with.
std::string fadedSheet(const char* extraRule) {
    // The extra rule goes inside the style element, after the class rule. Shapes with
    // `stroke="none"` override the stroke they would inherit, while the unfilled path sets no
    // stroke and so is drawn with the class's.
    return std::string(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40"><style>.far{stroke:#336;)~") +
           R"~(stroke-width:3})~" + extraRule + R"~(</style>
<defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#8FD9F5"/><stop offset="1" stop-color="#FFF3DC"/></linearGradient>
<g id="pane"><path d="M2 2L20 2L2 20Z" fill="#fff" stroke="none" opacity="0.7"/></g></defs>
<g id="scene" class="far">
<rect width="60" height="40" fill="url(#sky)" stroke="none"/>
<rect x="5" y="5" width="30" height="10" fill="#8A6F9B" stroke="none" opacity="0.16"/>
<path d="M4 30H56" fill="none" opacity="0.35"/>
<use href="#pane" transform="translate(30 12)"/>
<circle cx="45" cy="10" r="6" fill="#F58B8B" fill-opacity="0.8" stroke="none" opacity="0.5"/>
</g></svg>)~";
}

TEST(ShapeOpacity, AFoldedSheetRastersAsTheSheetDoes) {
    const SvgSheet folded(fadedSheet(""), "folded.svg");
    // An empty rule by element name: it paints nothing, yet it keeps the opacities unfolded.
    const SvgSheet plain(fadedSheet("svg{}"), "plain.svg");
    const RasterDrawing a = folded.rasterise("scene", 3);
    const RasterDrawing b = plain.rasterise("scene", 3);
    // Assertions, because the loops below index both images by the size of the first.
    ASSERT_EQ(a.image.width(), b.image.width());
    ASSERT_EQ(a.image.height(), b.image.height());
    int worst = 0;
    for (int y = 0; y < a.image.height(); ++y) {
        for (int x = 0; x < a.image.width(); ++x) {
            // Takes the four 8-bit channels in turn, alpha included, at shifts 0, 8, 16 and 24.
            for (int shift = 0; shift < 32; shift += 8) {
                // Made signed before subtracting, since an unsigned difference below zero would
                // wrap to a huge value.
                const int p = static_cast<int>((a.image.pixel(x, y) >> shift) & 0xFF);
                const int q = static_cast<int>((b.image.pixel(x, y) >> shift) & 0xFF);
                worst = std::max(worst, std::abs(p - q));
            }
        }
    }
    // Only rounding: one layer fewer means one rounding to eight bits fewer.
    EXPECT_LE(worst, 2);
}

} // namespace
} // namespace runtime
