/*
 * Checks how the text format manager puts fonts, sizes and colours on text fields, and how it
 * writes numbers and strings. A factory builds fields with a given box, size and text; the tests
 * pass them to the manager, then read back the style and the measured text. The size fitting is
 * held against loose bounds first, and then against a plain walk of one size at a time, which must
 * end on the same size and the same extents. Named formats go through the manager's single
 * instance, while the fitting and string helpers are static and need no registration.
 */
#include <string>
#include <tuple>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/Sprite.hpp"

namespace plime {
namespace {

struct TextFormatManagerTest : RuntimeTest {
    CTextFormatManager& formats = CTextFormatManager::getInstance();

    // Word wrap is on from the start, so a test that needs one unbroken line has to switch it off
    // afterwards.
    static std::shared_ptr<runtime::TextField> field(double width, double height, double size, std::string text) {
        auto made = std::make_shared<runtime::TextField>();
        made->setWidth(width);
        made->setHeight(height);
        made->setStyle(runtime::TextStyle{.size = size, .wrap = true});
        made->setText(std::move(text));
        return made;
    }
};

TEST_F(TextFormatManagerTest, AFontAndSizeStayForTextSetLater) {
    auto text = field(400, 100, 33, "Bonjour");
    text->setStyle(runtime::TextStyle{.font = "Other", .size = 33});
    // With no font and no size given, the font and size already on the field must survive, and the
    // field must not be selectable afterwards.
    CTextFormatManager::applyFontToTextField(*text, std::nullopt);
    EXPECT_EQ(text->style().font, "Other");
    EXPECT_EQ(text->style().size, 33);
    EXPECT_FALSE(text->selectable());

    CTextFormatManager::applyFontToTextField(*text, "Souses", 48);
    // The text is replaced after the font was applied, so a format tied only to the old characters
    // would be lost here.
    text->setText("Un autre texte");
    EXPECT_EQ(text->style().font, "Souses");
    EXPECT_EQ(text->style().size, 48);
}

TEST_F(TextFormatManagerTest, TheSizeFitsTheBoxWithinItsBounds) {
    auto oneLine = field(1200, 120, 20, "Touche");
    // The start size of 20 lies under the minimum of 50, so the result shows that the fit climbs
    // into the range and does not just keep what it finds.
    const int grown = CTextFormatManager::adjustTextSizeToTextField(*oneLine, true, 50, 90);
    EXPECT_GT(grown, 50);
    EXPECT_LE(grown, 90);
    EXPECT_LE(oneLine->textHeight(), oneLine->boxHeight() + grown) << "at most one step taller than the box";
    EXPECT_GE(oneLine->y(), 0);

    auto longLine = field(300, 400, 90, "Anticonstitutionnellement");
    // Without wrapping the word stays on one line, too wide for 300 even at size 50, so only the
    // lower bound can end the shrinking.
    longLine->setWordWrap(false);
    const int shrunk = CTextFormatManager::adjustTextSizeToTextField(*longLine, false, 50, 90);
    EXPECT_EQ(shrunk, 50) << "never below min, even when the text still overflows";

    auto already = field(300, 400, 30, "");
    EXPECT_EQ(CTextFormatManager::adjustTextSizeToTextField(*already), 30) << "nothing to fit";
}

/// The fit as first written: one size at a time, towards the box's height or width.
double fittedStepByStep(runtime::TextField& field, int min, int max) {
    // Room kept free beside the text when the width decides. The height branch compares without
    // it.
    constexpr double MARGIN = 5;
    double size = field.style().size;
    // The new size is put on the field at once, because the loops measure the field again before
    // each step.
    const auto step = [&](double by) {
        size += by;
        CTextFormatManager::changeSizeToTextField(field, size);
    };
    const double width = field.boxWidth();
    const double height = field.boxHeight();
    // The side that is tighter in proportion decides. A box of 1200 by 200 has the ratio 6, so a
    // text with the ratio 4 reaches the box's height before its width.
    if (width / height >= field.textWidth() / field.textHeight()) {
        if (field.textHeight() > height) {
            while (field.textHeight() > height && size > min) {
                step(-1);
            }
        } else {
            // Growth ends at the first size that is no longer below the box's height, so the text
            // may end one step taller than the box. Shrinking ends at the first size that fits.
            while (field.textHeight() < height && size < max) {
                step(+1);
            }
        }
        return size;
    }
    // Taken before the first step: when wrapping changes the number of lines, the measured width
    // jumps and no longer tells how near the fit is, so the walk stops there.
    const int lines = field.numLines();
    if (field.textWidth() > width) {
        // In a box 500 wide this goes on until the text is 495 or narrower, unless the floor or a
        // new line count ends it first.
        while (width < field.textWidth() + MARGIN && size > min && field.numLines() == lines) {
            step(-1);
        }
    } else if (field.textWidth() < width) {
        while (width > field.textWidth() + MARGIN && size < max && field.numLines() == lines) {
            step(+1);
        }
        // The loop only notices a size that is too large after taking it, so that step is undone.
        // A walk ended by the ceiling with room to spare keeps its last size.
        if (field.numLines() > lines || width < field.textWidth() + MARGIN) {
            step(-1);
        }
    }
    return size;
}

TEST_F(TextFormatManagerTest, TheFitStopsWhereStepByStepWould) {
    const std::string credits =
        "Une équipe de fondateurs\nLes bibliothèques libres qui font tourner le jeu\n"
        "La police et la banque de sons\nMerci à tous les testeurs";
    struct Case {
        double width, height, size;
        std::string text;
        int min, max;
        // Rows that leave this out wrap; the rows with false keep their text on one line.
        bool wrap = true;
    };
    const std::vector<Case> cases{
        {400, 300, 60, credits, 6, 60},          // too tall: shrinks over many sizes
        {400, 300, 60, credits, 40, 60},         // stops at the floor, still too tall
        {1200, 200, 8, "Touche le cœur", 6, 90}, // short: grows
        {1200, 200, 8, "Touche le cœur", 6, 12}, // stops at the ceiling
        {300, 80, 33.5, "Un texte assez long pour passer à la ligne", 6, 50},
        {500, 60, 50, "The Mirtel Glimba contributors", 6, 50, false},     // too wide: shrinks
        {500, 60, 50, "The Mirtel Glimba contributors", 45, 50, false},    // stops at the floor
        {900, 30, 12, "Dosis (SIL Open Font License)", 6, 60, false},      // narrow: grows, then one back
        {420, 150, 30, "Merci d'avoir joué ! Thanks for playing!", 6, 60}, // wrapped: narrower as it grows
        {420, 150, 60, "Merci d'avoir joué ! Thanks for playing!", 6, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12) + " " + std::to_string(c.width) + " " + std::to_string(c.min) + "-" +
                     std::to_string(c.max));
        // Two equal fields are needed, because each way of fitting changes the field it works on.
        auto walked = field(c.width, c.height, c.size, c.text);
        walked->setWordWrap(c.wrap);
        auto fitted = field(c.width, c.height, c.size, c.text);
        fitted->setWordWrap(c.wrap);
        const double size = fittedStepByStep(*walked, c.min, c.max);
        // The returned size loses its fraction while the style keeps it: a walk from 33.5 that
        // ends on 30.5 returns 30 but leaves 30.5 on the field.
        EXPECT_EQ(CTextFormatManager::adjustTextSizeToTextField(*fitted, false, c.min, c.max), int(size));
        EXPECT_EQ(fitted->style().size, size);
        EXPECT_EQ(fitted->textWidth(), walked->textWidth());
        EXPECT_EQ(fitted->textHeight(), walked->textHeight());
    }
}

TEST_F(TextFormatManagerTest, NamedFormatsTakeTheDefaultsAndReachNestedFields) {
    formats.registerFormatFromScratch("plain", 0xFF0000, 22);
    const auto plain = formats.getFormat("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->format->font, "Arial");
    EXPECT_FALSE(plain->embedFonts);
    // This format names no font, so the true passed for embedding must give way to the default
    // font's setting.
    formats.registerFormat("embedded", std::make_shared<runtime::TextFormat>(), true);
    EXPECT_FALSE(formats.getFormat("embedded")->embedFonts) << "without a font, the default font's flag wins";

    // The field sits two sprites deep, so the format reaches it only if the manager walks down
    // through nested containers.
    auto outer = std::make_shared<runtime::Sprite>();
    auto inner = std::make_shared<runtime::Sprite>();
    auto deep = field(100, 50, 40, "a");
    inner->addChild(deep);
    outer->addChild(inner);
    formats.applyFormatToDisplayObject("plain", *outer);
    EXPECT_EQ(deep->style().size, 22);
    EXPECT_EQ(deep->textColor(), 0xFF0000u);
    // An unknown name must leave the field as the earlier format set it.
    formats.applyFormatToDisplayObject("unknown", *outer);
    EXPECT_EQ(deep->style().size, 22);
}

TEST_F(TextFormatManagerTest, ItalicAndUnderlineReachTheInk) {
    formats.registerFormatFromScratch("plain", 0x000000, 40, "left", std::string("Souses"));
    formats.registerFormatFromScratch("marked", 0x000000, 40, "left", std::string("Souses"), false, false, true, true);
    auto plain = field(400, 80, 40, "Touche");
    auto marked = field(400, 80, 40, "Touche");
    formats.applyFormat("plain", *plain);
    formats.applyFormat("marked", *marked);
    EXPECT_TRUE(marked->style().italic && marked->style().underline);
    // Lowest drawn row of the text. No letter of "Touche" hangs below the baseline, so an
    // underline has to push this value down.
    const auto inkBottom = [](const runtime::TextField& text) {
        const auto rendered = text.layout().render(1);
        return rendered.origin.y + rendered.image.height();
    };
    EXPECT_GT(inkBottom(*marked), inkBottom(*plain)) << "the underline lies below the letters";
}

TEST_F(TextFormatManagerTest, NumbersAndCharactersAreWrittenAlikeOnEveryMachine) {
    EXPECT_EQ(CTextFormatManager::zeroPad(7, 3), "007");
    EXPECT_EQ(CTextFormatManager::zeroPad(1234, 3), "1234");
    // The sign counts as a character and the zeros go in front of it: "-5" is two long, so one
    // zero is added.
    EXPECT_EQ(CTextFormatManager::zeroPad(-5, 3), "0-5");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "XY", 1), "aXYc");
    // The index counts characters, not bytes. In UTF-8 the byte at 2 is the "t", but the character
    // at 2 is the last "é".
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("été", "e", 2), "éte");
    // An index equal to the length is already outside, and like a negative one it leaves the
    // string alone.
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "X", 3), "abc");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "X", -1), "abc");

    // French groups digits with a narrow no-break space and uses a decimal comma. A value that
    // rounds to zero drops its minus sign, so -0.01 with one digit gives "0.0".
    const std::vector<std::tuple<double, std::string, int, std::string>> numbers{
        {1234567.26, "en", 1, "1,234,567.3"},
        {1234567.26, "fr", 2, "1\u202F234\u202F567,26"},
        {-999, "en", 0, "-999"},
        {-0.01, "en", 1, "0.0"},
        {12, "fr", 1, "12,0"},
    };
    for (const auto& [number, locale, digits, expected] : numbers) {
        EXPECT_EQ(CTextFormatManager::numberFormatter(number, locale, digits), expected) << number << locale;
    }
    EXPECT_EQ(CTextFormatManager::intFormatter(-1234567, "en"), "-1,234,567");
    EXPECT_EQ(CTextFormatManager::intFormatter(100, "fr"), "100");
}

} // namespace
} // namespace plime
