/*
 * Parses a small HTML subset into plain text, style runs and alignment changes, and checks all
 * three. Markup that cannot be read is kept in the text exactly as written, rather than dropped or
 * reported. Runs and alignments refer to positions in the resulting text, not in the HTML.
 */
#include <gtest/gtest.h>

#include "runtime/text/HtmlText.hpp"

namespace runtime {
namespace {

constexpr double baseSize = 40;

struct Shown {
    const char* html;
    const char* visible;
};

TEST(HtmlText, ShowsWhatItReadsAndWritesOutWhatItCannot) {
    // Tag names match in either case, but entity names do not: `&AMP;` stays as it is. Closing one
    // paragraph and opening the next gives a single line break, and none is added at the end. One
    // bad attribute, whether unknown, repeated or with a value that does not parse, leaves the
    // whole tag showing. A closing tag shows too when nothing of its name is open, even if another
    // tag is.
    const Shown cases[] = {
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"&#233;t&#xE9; &#X41;", "\u00E9t\u00E9 A"},
        {"a&nbsp;b", "a\u00A0b"},
        {"un<br>deux<br/>trois<BR />", "un\ndeux\ntrois\n"},
        {"<B>gras</B> <I>it</I> <u>s</u>", "gras it s"},
        {"<font color='#3a1f47' size=30 face=\"Souses\">x</font>", "x"},
        {"<b>ouvert", "ouvert"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"a<p>b</p>c", "a\nb\nc"},
        {"L'estomac &amp; l\u2019intestin", "L'estomac & l\u2019intestin"},
        // What it cannot read shows as written.
        {"a<b", "a<b"},
        {"<b", "<b"},
        {"<3 you", "<3 you"},
        {"x > y", "x > y"},
        {"<<b>x</b>", "<x"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"<script>alert(1)</script>", "<script>alert(1)</script>"},
        {"</b>x", "</b>x"},
        {"<i>a</b>", "a</b>"},
        {"<b/>x", "<b/>x"},
        {"<font color=\"red\">x</font>", "<font color=\"red\">x</font>"},
        {"<font color=\"#12345\">x</font>", "<font color=\"#12345\">x</font>"},
        {"<font color=\"#ff0000>x", "<font color=\"#ff0000>x"},
        {"<font size=\"big\">x</font>", "<font size=\"big\">x</font>"},
        {"<font size=\"-40\">x</font>", "<font size=\"-40\">x</font>"},
        {"<font colour=\"#ff0000\">x</font>", "<font colour=\"#ff0000\">x</font>"},
        {"<font color=\"#ff0000\" color=\"#00ff00\">x", "<font color=\"#ff0000\" color=\"#00ff00\">x"},
        {"<p align=\"middle\">x</p>", "<p align=\"middle\">x</p>"},
        {"<br clear=\"all\">x", "<br clear=\"all\">x"},
        {"& x", "& x"},
        {"&bogus; &amp", "&bogus; &amp"},
        {"&AMP;", "&AMP;"},
        {"&#0; &#xD800; &#x110000; &#; &#x; &#12a;", "&#0; &#xD800; &#x110000; &#; &#x; &#12a;"},
        {"&ampersandsarelongerthanthis;", "&ampersandsarelongerthanthis;"},
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(parseHtmlText(c.html, baseSize).text, c.visible) << c.html;
    }
}

TEST(HtmlText, RunsCoverTheCharactersTheirTagsEnclose) {
    const StyledText styled = parseHtmlText("<font color='#FF0000'>ab</font>cd<b>&eacute;&amp;</b>", baseSize);
    // `&eacute;` is not an entity the parser knows, so its eight characters stay as text.
    EXPECT_EQ(styled.text, "abcd&eacute;&");
    ASSERT_EQ(styled.runs.size(), 2U);
    // Runs end exclusively and plain text has none, so "cd" at 2 to 4 is uncovered. The bold run
    // holds 8 + 1 characters, from 4 to 13, although a failed and a decoded entity meet inside it.
    EXPECT_EQ(styled.runs[0], (TextRun{0, 2, {.color = 0xFF0000}}));
    EXPECT_EQ(styled.runs[1], (TextRun{4, 13, {.bold = true}})) << "adjacent text of one style is one run";
}

TEST(HtmlText, NestedAndCrossedTagsKeepWhatIsStillOpen) {
    const StyledText nested = parseHtmlText("<font size='30'><font size='+5' color='#00FF00'>x</font>y</font>", 40);
    ASSERT_EQ(nested.runs.size(), 2U);
    // A signed size is relative to the enclosing font, not to the base: 30 + 5 = 35, where the
    // base of 40 would give 45. Closing the inner tag brings back 30 and drops the colour.
    EXPECT_EQ(nested.runs[0].style, (RunStyle{.color = 0x00FF00, .size = 35}));
    EXPECT_EQ(nested.runs[1].style, (RunStyle{.size = 30}));

    // `</b>` closes the bold although the italic was opened later, so "y" stays italic. "z" is
    // plain again and gets no run.
    const StyledText crossed = parseHtmlText("<b><i>x</b>y</i>z", baseSize);
    EXPECT_EQ(crossed.text, "xyz");
    ASSERT_EQ(crossed.runs.size(), 2U);
    EXPECT_EQ(crossed.runs[0], (TextRun{0, 1, {.bold = true, .italic = true}}));
    EXPECT_EQ(crossed.runs[1], (TextRun{1, 2, {.italic = true}}));
}

TEST(HtmlText, ParagraphsAlignFromTheirStart) {
    const StyledText styled = parseHtmlText("<p align='center'>a</p>b<P ALIGN=right>c<br>d</p>", baseSize);
    EXPECT_EQ(styled.text, "a\nb\nc\nd");
    // Line breaks count as characters, which puts "b" at 2 and "c" at 4. Text after a closed
    // paragraph goes back to no alignment of its own, and a `<br>` inside a paragraph keeps the
    // current one, so "d" adds no entry.
    const std::vector<AlignChange> expected{{0, TextAlign::Center}, {2, std::nullopt}, {4, TextAlign::Right}};
    EXPECT_EQ(styled.aligns, expected);
}

} // namespace
} // namespace runtime
