/*
 * Lays out plain text and markup in boxes of known size, then checks line breaks, measures, caret
 * positions and rendered pixels. The tests share one font library, created before the first of
 * them and released after the last. Layout results are in field units and images in pixels, so
 * rendered output is divided by its scale before the two are compared. Expected values are mostly
 * relations between layouts, such as twice the size giving twice the width, and not absolute font
 * measures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "runtime/text/TextLayout.hpp"
#include "runtime/text/Utf8.hpp"

namespace runtime {
namespace {

// The path is joined by literal concatenation, so MIRTEL_GENERATED_DIR has to expand to a string
// literal.
constexpr const char* displayFont = MIRTEL_GENERATED_DIR "/fonts/Dosis-ExtraBold.otf";
// A fractional scale keeps pixels and field units from coinciding: a box 400 units wide covers 560
// pixels.
constexpr double buttonScale = 1.4;
// Half covered: where a letter's edge lies.
constexpr unsigned inkAlpha = 128;

// Holds both straight apostrophes and a typographic one, so that the wrapping test covers the two
// kinds.
const char* const frenchText =
    "L'estomac brasse ton repas pendant des heures avant de le passer \u00E0 l\u2019intestin : "
    "c'est pour \u00E7a qu'une assiette \u00E9quilibr\u00E9e t'aide \u00E0 tenir jusqu'au go\u00FBter.";

/// The ink of a rendering, in field units; empty when there is none.
Rect inkOf(const RenderedText& rendered, double scale, unsigned alpha = inkAlpha) {
    // The bounds start inside out, so the first covered pixel sets all four. If `right` is still
    // -1 after the scan, no pixel reached `alpha`.
    int left = rendered.image.width(), top = rendered.image.height(), right = -1, bottom = -1;
    for (int y = 0; y < rendered.image.height(); ++y) {
        for (int x = 0; x < rendered.image.width(); ++x) {
            if ((rendered.image.pixel(x, y) >> 24) >= alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // The outermost pixels belong to the ink, hence the + 1: columns 10 to 19 at scale 2 make 5
    // units. The origin is in field units already and is not divided.
    return {rendered.origin.x + left / scale, rendered.origin.y + top / scale, (right - left + 1) / scale,
            (bottom - top + 1) / scale};
}

// The sizes must be compared first: std::equal reads as many pixels from `b` as `a` has, and would
// run past a smaller image.
bool samePixels(const RenderedText& a, const RenderedText& b) {
    return a.origin == b.origin && a.image.width() == b.image.width() && a.image.height() == b.image.height() &&
           std::equal(a.image.data(), a.image.data() + a.image.bytes() / sizeof(std::uint32_t), b.image.data());
}

class TextLayoutTest : public testing::Test {
protected:
    // Runs once for the whole suite, so a test that needs other fonts makes its own library and
    // leaves this one unchanged.
    static void SetUpTestSuite() {
        s_fonts = std::make_unique<FontLibrary>();
        s_fonts->addFont(displayFont, "Souses");
    }
    // Releases the library here and not during static destruction, where the order across source
    // files is unspecified.
    static void TearDownTestSuite() { s_fonts.reset(); }

    static TextLayout plain(const std::string& text, const TextStyle& style, double width, double height) {
        return TextLayout(*s_fonts, TextContent::plain(text), style, width, height);
    }
    static TextLayout markup(const std::string& text, const TextStyle& style, double width, double height) {
        return TextLayout(*s_fonts, TextContent::markup(text), style, width, height);
    }

    static std::unique_ptr<FontLibrary> s_fonts;
};

// Null until SetUpTestSuite has run, so `plain` and `markup` can be called only from within tests.
std::unique_ptr<FontLibrary> TextLayoutTest::s_fonts;

// `lineStarts` gives the opening words of each line, and its size is the expected number of lines.
struct WrapCase {
    double width;
    std::vector<std::string> lineStarts;
};

TEST_F(TextLayoutTest, FrenchWrapsBetweenWordsAndNeverAfterAnApostrophe) {
    const WrapCase cases[] = {
        {400, {"L'estomac", "pendant", "le passer", "pour \u00E7a", "\u00E9quilibr\u00E9e", "jusqu'au"}},
        {520, {"L'estomac", "des heures", "l\u2019intestin", "\u00E9quilibr\u00E9e", "go\u00FBter"}},
        {700, {"L'estomac", "avant", "assiette"}},
    };
    for (const WrapCase& c : cases) {
        const TextLayout layout = plain(frenchText, TextStyle{.size = 32, .wrap = true}, c.width, 400);
        // An ASSERT, because the loop below indexes the layout's lines by the expected count and
        // would read past the end if there were fewer.
        ASSERT_EQ(layout.numLines(), static_cast<int>(c.lineStarts.size())) << c.width;
        for (std::size_t i = 0; i < c.lineStarts.size(); ++i) {
            const LineMetrics& line = layout.lines()[i];
            // `firstChar` counts characters but std::string works in bytes; the two drift apart
            // after the first accented letter.
            const std::size_t begin = byteOfChar(layout.text(), line.firstChar);
            EXPECT_EQ(layout.text().compare(begin, c.lineStarts[i].size(), c.lineStarts[i]), 0)
                << c.width << ": line " << i << " starts at " << layout.text().substr(begin, 12);
            // A break after an apostrophe, as in "qu'une", would leave that apostrophe before the
            // line start and not a space.
            EXPECT_TRUE(begin == 0 || layout.text()[begin - 1] == ' ') << c.width << ": line " << i;
            EXPECT_LE(line.bounds.right(), c.width - TextLayout::gutter + 0.01) << c.width << ": line " << i;
        }
        // The text height runs from the top of the first line to the bottom of the last, plus one
        // gutter above and one below.
        EXPECT_NEAR(layout.textHeight(),
                    layout.lines().back().bounds.bottom() - layout.lines().front().bounds.y + 2 * TextLayout::gutter,
                    0.01);
        EXPECT_FALSE(layout.overflows());
    }
}

TEST_F(TextLayoutTest, LeadingGoesBetweenLines) {
    TextStyle style{.size = 32, .wrap = true};
    const TextLayout tight = plain(frenchText, style, 520, 400);
    style.leading = 10;
    const TextLayout loose = plain(frenchText, style, 520, 400);
    ASSERT_EQ(loose.numLines(), tight.numLines());
    // The last line gets no leading below it. The five lines that this width gives have four gaps,
    // so a leading of 10 adds 40.
    EXPECT_NEAR(loose.textHeight(), tight.textHeight() + (tight.numLines() - 1) * style.leading, 0.05);
    EXPECT_NEAR(loose.lines()[1].bounds.y - loose.lines()[0].bounds.bottom(), style.leading, 0.05);
}

// Repeating a measure, or giving an unwrapped line a larger box, must give the very same numbers,
// hence the exact comparisons.
TEST_F(TextLayoutTest, MeasuresTheSameEachTimeAndInAnyBoxThatDoesNotWrap) {
    const TextStyle style{.size = 40};
    const TextLayout first = plain("Rein", style, 300, 60);
    const TextLayout again = plain("Rein", style, 300, 60);
    const TextLayout wider = plain("Rein", style, 900, 90);
    EXPECT_DOUBLE_EQ(first.textWidth(), again.textWidth());
    EXPECT_DOUBLE_EQ(first.textWidth(), wider.textWidth());
    EXPECT_DOUBLE_EQ(first.textHeight(), wider.textHeight());
    EXPECT_GT(first.textWidth(), 40);
    EXPECT_LT(first.textWidth(), 160);
    // The gutters do not grow with the font size, so they are taken off both widths before one is
    // compared with twice the other.
    EXPECT_NEAR(plain("Rein", TextStyle{.size = 80}, 300, 60).textWidth() - 2 * TextLayout::gutter,
                2 * (first.textWidth() - 2 * TextLayout::gutter), 0.5)
        << "unhinted, so metrics scale with the size";
    EXPECT_NEAR(plain("Rein", TextStyle{.size = 40, .letterSpacing = 5}, 300, 60).textWidth(),
                first.textWidth() + 3 * 5, 0.5)
        << "letter spacing goes between the four letters";
}

TEST_F(TextLayoutTest, TheDisplayFontIsTheAliasedFileAndBelongsToItsLibrary) {
    const TextStyle style{.size = 40};
    // No file is added here, so the alias is unknown to this library and the text falls back to
    // another face with another width.
    const FontLibrary systemOnly;
    const TextLayout fallback(systemOnly, TextContent::plain("Poumons"), style, 400, 60);
    const TextLayout display = plain("Poumons", style, 400, 60);
    EXPECT_NE(display.textWidth(), fallback.textWidth());

    // The system has lighter weights of the same family; the alias must not land on one of them.
    const TextLayout book = plain("Poumons", TextStyle{.font = "Dosis", .size = 40}, 400, 60);
    const Rect displayInk = inkOf(display.render(1), 1);
    EXPECT_NE(display.textWidth(), book.textWidth());
    // Widths alone would pass with a font that measures but draws nothing, so some ink is required
    // too.
    EXPECT_GT(displayInk.width, 0);

    // Uses a temporary library so that the failed call cannot touch the shared one.
    EXPECT_THROW(FontLibrary().addFont(MIRTEL_GENERATED_DIR "/missing.otf", "Souses"), std::runtime_error);
}

TEST_F(TextLayoutTest, ALayoutOutlivesItsLibraryAndANewLibraryWorksTheSame) {
    const TextStyle style{.size = 40, .color = 0x3A1F47};
    // Drawn with the shared library, as the reference for layouts whose own library is gone.
    const RenderedText expected = plain("Intestin", style, 400, 60).render(buttonScale);
    for (int restart = 0; restart < 2; ++restart) {
        auto fonts = std::make_unique<FontLibrary>();
        fonts->addFont(displayFont, "Souses");
        const TextLayout layout(*fonts, TextContent::plain("Intestin"), style, 400, 60);
        // The library goes before the layout renders, so the layout must itself keep alive
        // whatever it draws with. The second round also shows that the same file can be registered
        // again after an earlier library was destroyed.
        fonts.reset();
        EXPECT_TRUE(samePixels(layout.render(buttonScale), expected)) << "start " << restart;
    }
}

struct AlignCase {
    TextAlign align;
    bool wrap;
    double expectedLeft; // of the ink, as a share of the room beside the text
};

TEST_F(TextLayoutTest, AlignmentMovesTheInk) {
    constexpr double width = 600;
    const AlignCase cases[] = {{TextAlign::Left, false, 0},    {TextAlign::Center, false, 0.5},
                               {TextAlign::Right, false, 1},   {TextAlign::Left, true, 0},
                               {TextAlign::Center, true, 0.5}, {TextAlign::Right, true, 1}};
    // The left-aligned, unwrapped ink is the baseline. It includes the small space before the
    // first letter, which the other cases then share.
    const Rect leftInk = inkOf(plain("Thymus", TextStyle{.size = 40}, width, 60).render(buttonScale), buttonScale);
    // What is left of the width once both gutters and the ink are taken away. Centred ink moves by
    // half of it and right-aligned ink by all of it.
    const double room = width - 2 * TextLayout::gutter - leftInk.width;
    for (const AlignCase& c : cases) {
        const TextStyle style{.size = 40, .align = c.align, .wrap = c.wrap};
        const Rect ink = inkOf(plain("Thymus", style, width, 60).render(buttonScale), buttonScale);
        EXPECT_NEAR(ink.x, leftInk.x + c.expectedLeft * room, 3) << int(c.align) << " wrap " << c.wrap;
        EXPECT_NEAR(ink.width, leftInk.width, 1);
    }
}

TEST_F(TextLayoutTest, ParagraphsAlignEachOnItsOwn) {
    // No newline separates the two blocks in the source; the end of the paragraph alone must start
    // a new line.
    const TextLayout layout = markup("<p align='right'>droite</p>gauche", TextStyle{.size = 30}, 500, 200);
    ASSERT_EQ(layout.numLines(), 2);
    EXPECT_NEAR(layout.lines()[0].bounds.right(), 500 - TextLayout::gutter, 0.5);
    EXPECT_NEAR(layout.lines()[1].bounds.x, TextLayout::gutter, 0.5);
    // "droite" takes characters 0 to 5 and the paragraph break counts as one more, so "gauche"
    // starts at 7.
    EXPECT_EQ(layout.lines()[1].firstChar, 7);
    // Index 8 lies in "gauche" and index 2 in "droite", so the first must be lower on the page.
    EXPECT_GT(layout.caretRect(8).y, layout.caretRect(2).y) << "the caret finds the second block";
}

TEST_F(TextLayoutTest, MiddleAlignCentresTheLinesInTheBox) {
    const TextLayout layout = plain("Rate", TextStyle{.size = 30, .verticalAlign = VerticalAlign::Middle}, 300, 200);
    const LineMetrics& line = layout.lines().front();
    // The box is 200 high, so the middle of its single line belongs at 100.
    EXPECT_NEAR(line.bounds.y + line.bounds.height / 2, 100, 0.5);
}

TEST_F(TextLayoutTest, ColourRunsColourTheirOwnLetters) {
    const TextLayout layout = markup("<font color='#FF0000'>HHH</font>HHH<font color='#0000FF'>HHH</font>",
                                     TextStyle{.color = 0x00FF00}, 800, 80);
    const RenderedText rendered = layout.render(1);
    // The carets before letters 0, 3 and 6 and after the last one bound the three colour runs.
    const double thirds[] = {layout.caretRect(0).x, layout.caretRect(3).x, layout.caretRect(6).x,
                             layout.caretRect(9).x};
    const unsigned channelShift[] = {16, 8, 0};
    for (int third = 0; third < 3; ++third) {
        int opaque = 0;
        for (int y = 0; y < rendered.image.height(); ++y) {
            for (int x = 0; x < rendered.image.width(); ++x) {
                // Takes the centre of the pixel. At scale 1 a pixel is one field unit, so no
                // division is needed.
                const double fieldX = rendered.origin.x + x + 0.5;
                const std::uint32_t pixel = rendered.image.pixel(x, y);
                // Partly covered edge pixels and those outside this run are passed over; only
                // fully opaque ones can be compared exactly.
                if (fieldX <= thirds[third] || fieldX >= thirds[third + 1] || (pixel >> 24) != 0xFF) {
                    continue;
                }
                ++opaque;
                // A shift of 16 gives opaque red, 8 green and 0 blue. The middle letters have no
                // font tag, so their green comes from the style.
                EXPECT_EQ(pixel, 0xFF000000U | (0xFFU << channelShift[third])) << "third " << third;
            }
        }
        // Without this the loop would also pass if every pixel had been skipped.
        EXPECT_GT(opaque, 50) << "third " << third;
    }
}

TEST_F(TextLayoutTest, OutlineWidensTheInkAndLiesUnderTheFill) {
    const TextStyle plainStyle{.size = 40, .color = 0xFFFFFF};
    TextStyle outlined = plainStyle;
    outlined.outlineColor = 0x3A1F47;
    outlined.outlineWidth = 5;
    const Rect bare = inkOf(plain("Ovaire", plainStyle, 400, 80).render(buttonScale), buttonScale);
    const TextLayout layout = plain("Ovaire", outlined, 400, 80);
    const RenderedText rendered = layout.render(buttonScale);
    const Rect widened = inkOf(rendered, buttonScale);
    // The outline adds its width on both sides: 5 units make the ink 10 wider, and 10 higher.
    EXPECT_NEAR(widened.width, bare.width + 2 * outlined.outlineWidth, 1.5);
    EXPECT_NEAR(widened.height, bare.height + 2 * outlined.outlineWidth, 1.5);
    EXPECT_DOUBLE_EQ(layout.textWidth(), plain("Ovaire", plainStyle, 400, 80).textWidth())
        << "the outline does not change the measure";

    int white = 0;
    int plum = 0;
    for (int y = 0; y < rendered.image.height(); ++y) {
        for (int x = 0; x < rendered.image.width(); ++x) {
            // Each comparison adds 0 or 1. Only opaque pixels of exactly one colour count, so
            // blended edges fall in neither sum. White must remain in quantity, which an outline
            // painted over the letters would prevent.
            white += rendered.image.pixel(x, y) == 0xFFFFFFFFU;
            plum += rendered.image.pixel(x, y) == 0xFF3A1F47U;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(plum, 100);
}

TEST_F(TextLayoutTest, ShrinkDrawsALongNameSmallerUntilItFits) {
    const TextStyle style{.size = 60, .align = TextAlign::Center, .shrinkToFit = true};
    // The name is far too wide at 60, so the layout has to search for a smaller size; the checks
    // below pin down which one it picks.
    const TextLayout shrunk = plain("Maximilienne-H\u00E9lo\u00EFse", style, 300, 80);
    EXPECT_LT(shrunk.effectiveSize(), 40);
    EXPECT_FALSE(shrunk.overflows());
    EXPECT_LE(inkOf(shrunk.render(buttonScale), buttonScale).right(), 300);
    EXPECT_NEAR(shrunk.effectiveSize(), std::round(shrunk.effectiveSize()), 1e-9) << "a whole size";

    EXPECT_DOUBLE_EQ(plain("Zo\u00E9", style, 300, 80).effectiveSize(), 60) << "a short name keeps its size";

    TextStyle fixed = style;
    fixed.shrinkToFit = false;
    // The next whole size up must overflow, which proves the search stopped at the largest that
    // fits: had it settled on 30, then 31 would have to be too wide.
    fixed.size = std::round(shrunk.effectiveSize()) + 1;
    EXPECT_TRUE(plain("Maximilienne-H\u00E9lo\u00EFse", fixed, 300, 80).overflows()) << "no smaller than it needs";
    fixed.size = style.size;
    // At the full 60 with shrinking off the text overflows, and its image must be cut at the box
    // edges.
    const TextLayout clipped = plain("Maximilienne-H\u00E9lo\u00EFse", fixed, 300, 80);
    EXPECT_TRUE(clipped.overflows());
    const RenderedText rendered = clipped.render(buttonScale);
    EXPECT_GE(rendered.origin.x, 0);
    // The image has whole pixels, so its right edge may pass the box by up to one, about 0.71
    // units at this scale.
    EXPECT_LE(rendered.origin.x + rendered.image.width() / buttonScale, 300 + 1 / buttonScale) << "clipped to the box";
}

TEST_F(TextLayoutTest, MarkupTheLayoutCannotReadShowsAsText) {
    // The bold tags are read and the entity becomes '<'. The font tag with an unquoted attribute
    // stays as typed along with its closing tag, and so does the unfinished tag at the end.
    const TextLayout layout = markup("<b>Zo\u00E9</b> &lt;3 <font color=red>x</font> a<b", TextStyle{}, 900, 80);
    EXPECT_EQ(layout.text(), "Zo\u00E9 <3 <font color=red>x</font> a<b");
    EXPECT_EQ(plain("<b>x</b> &amp;", TextStyle{}, 900, 80).text(), "<b>x</b> &amp;") << "plain text is never read";
}

TEST_F(TextLayoutTest, LineBreaksMakeLinesOnlyInMultilineFields) {
    TextStyle style;
    // A br tag and a raw newline each end a line, which gives three.
    EXPECT_EQ(markup("un<br>deux\ntrois", style, 900, 300).numLines(), 3);
    // With multiline off, both kinds of break turn into spaces, so the words stay apart on one
    // line.
    style.multiline = false;
    const TextLayout single = markup("un<br>deux\ntrois", style, 900, 300);
    EXPECT_EQ(single.numLines(), 1);
    EXPECT_EQ(single.text(), "un deux trois");
}

TEST_F(TextLayoutTest, HitTestingAndTheCaretAgree) {
    const TextLayout layout = plain("Poumon", TextStyle{.size = 40}, 400, 60);
    const double middle = layout.lines().front().bounds.y + layout.lines().front().bounds.height / 2;
    // Six letters have seven caret positions; `index + 1` reaches the last of them, after the
    // final letter.
    for (int index = 0; index < 6; ++index) {
        const Rect before = layout.caretRect(index);
        const Rect after = layout.caretRect(index + 1);
        EXPECT_GT(after.x, before.x);
        EXPECT_GT(before.height, 30);
        const Point inside{(before.x + after.x) / 2, middle};
        // The character index names the letter under the point, whichever half is hit. The caret
        // index goes to the nearer edge: one unit inside the left edge gives `index`, one unit
        // inside the right gives `index + 1`.
        EXPECT_EQ(layout.charIndexAtPoint(inside), index);
        EXPECT_EQ(layout.caretIndexAtPoint({before.x + 1, middle}), index);
        EXPECT_EQ(layout.caretIndexAtPoint({after.x - 1, middle}), index + 1);
    }
    EXPECT_EQ(layout.charIndexAtPoint({390, middle}), std::nullopt) << "beyond the text";
    EXPECT_EQ(layout.charIndexAtPoint({10, -5}), std::nullopt) << "outside the box";
    // Where there is no letter the character index is empty, but the caret index still goes to the
    // nearest end.
    EXPECT_EQ(layout.caretIndexAtPoint({390, middle}), 6);
    EXPECT_EQ(layout.caretIndexAtPoint({-20, 200}), 0);
    // An index past the end is clamped to the last caret position.
    EXPECT_EQ(layout.caretRect(99), layout.caretRect(6));
    EXPECT_NEAR(layout.caretRect(0).x, TextLayout::gutter, 0.5);
}

TEST_F(TextLayoutTest, IndicesCountCharactersNotBytes) {
    const TextLayout layout =
        plain("\u00E9t\u00E9 \u00E0 l\u2019\u00EEle", TextStyle{.size = 30, .wrap = true}, 110, 200);
    ASSERT_EQ(layout.numLines(), 2);
    EXPECT_EQ(layout.lines()[0].firstChar, 0);
    // Three letters, a space, one letter and a space make six characters before the second line.
    // Counted in bytes they would be nine.
    EXPECT_EQ(layout.lines()[1].firstChar, 6);
    EXPECT_EQ(layout.lines()[1].length, 5);
}

TEST_F(TextLayoutTest, RenderingIsTheSameEveryTime) {
    // Colour, wrapping, leading and outline are all on, so that each of them takes part in the
    // pixel comparison.
    TextStyle style{
        .size = 34, .color = 0xF6C445, .wrap = true, .leading = 4, .outlineColor = 0x3A1F47, .outlineWidth = 4};
    const TextLayout layout = markup(std::string("<i>Jour 1</i> ") + frenchText, style, 500, 300);
    const RenderedText first = layout.render(buttonScale);
    const RenderedText second = layout.render(buttonScale);
    const RenderedText other = markup(std::string("<i>Jour 1</i> ") + frenchText, style, 500, 300).render(buttonScale);
    // Two empty images would compare equal, so the first must hold something.
    ASSERT_FALSE(first.image.empty());
    EXPECT_TRUE(samePixels(first, second));
    EXPECT_TRUE(samePixels(first, other));
    // Neither empty text nor spaces alone leave ink, and both give an empty image even with an
    // outline set.
    EXPECT_TRUE(plain("", style, 100, 100).render(1).image.empty());
    EXPECT_TRUE(plain("   ", style, 100, 100).render(1).image.empty());
}

TEST_F(TextLayoutTest, RenderingFollowsTheScale) {
    const TextLayout layout = plain("Cerveau", TextStyle{.size = 40}, 400, 60);
    // `inkOf` divides by the scale, so both results are in field units and may differ only by
    // about a pixel of rounding.
    const Rect small = inkOf(layout.render(1), 1);
    const Rect large = inkOf(layout.render(3), 3);
    EXPECT_NEAR(large.x, small.x, 1);
    EXPECT_NEAR(large.width, small.width, 1);
    EXPECT_NEAR(large.height, small.height, 1);
}

} // namespace
} // namespace runtime
