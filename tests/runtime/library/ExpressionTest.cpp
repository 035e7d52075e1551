/*
 * Checks the text handling beneath the libraries: substitute fills in names and arithmetic between
 * braces, formatNumber and parseNumber turn numbers into text and back, and Color::parse reads
 * colours. Names come from a fixed table through lookup, which throws the same
 * std::invalid_argument that substitute is expected to throw for a faulty expression.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/library/Color.hpp"
#include "runtime/library/Expression.hpp"

namespace runtime::library {
namespace {

// Values are text and become numbers only in arithmetic, so {icon} works alone while {icon * 2} is
// a fault. "who.body" is a single name, dot included.
const std::map<std::string, std::string, std::less<>> NAMES = {
    {"width", "400"}, {"i", "2"}, {"icon", "play"}, {"who.body", "art/cast.svg#stomach_body"}, {"empty", ""}};

std::string lookup(std::string_view name) {
    const auto found = NAMES.find(name);
    if (found == NAMES.end()) {
        throw std::invalid_argument("unknown " + std::string(name));
    }
    return found->second;
}

TEST(Expression, SubstitutesNamesAndArithmetic) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The remainder takes the sign of the left side (-7 % 3 is -1), while floor goes downwards
    // (-0.5 gives -1). Angles are in degrees, and results are not rounded for display, as sin(30)
    // * 2 shows.
    for (const Case& c : {
             Case{"@icon_{icon}", "@icon_play"},
             Case{"{who.body}", "art/cast.svg#stomach_body"},
             Case{"[{empty}]", "[]"},
             Case{"{-width / 2}", "-200"},
             Case{"{16 - width / 2}", "-184"},
             Case{"{i * 72 + 36}", "180"},
             Case{"{(i + 1) * -2}", "-6"},
             Case{"{- -i}", "2"},
             Case{"{7 % 3}", "1"},
             Case{"{-7 % 3}", "-1"},
             Case{"{floor(7 / 2)}", "3"},
             Case{"{floor(-0.5)}", "-1"},
             Case{"{sin(30) * 2}", "0.9999999999999999"},
             Case{"{cos(180)}", "-1"},
             Case{"{1 - 1} and {0 * -1}", "0 and 0"},
             Case{"{width * 0.22}", "88"},
             Case{"{0.1 + 0.2}", "0.30000000000000004"},
             Case{"{1e3 + 1}", "1001"},
             Case{"no braces", "no braces"},
         }) {
        EXPECT_EQ(substitute(c.text, lookup), c.expected) << c.text;
    }
}

TEST(Expression, FaultsAreReported) {
    for (const char* text : {"{width / 0}", "{width % 0}", "{1 +}", "{(1 + 2}", "{1 2}", "{icon * 2}", "{nobody}",
                             "{tan(1)}", "{1 + $}", "{open", "close}", "{a{b}}"}) {
        EXPECT_THROW(substitute(text, lookup), std::invalid_argument) << text;
    }
    // The brackets balance, so depth is the only fault here. The minus signs below are the same
    // case, though two of them are accepted above.
    const std::string deep = "{" + std::string(1000, '(') + "1" + std::string(1000, ')') + "}";
    EXPECT_THROW(substitute(deep, lookup), std::invalid_argument) << "nesting is bounded, not a stack overflow";
    const std::string negations = "{" + std::string(100000, '-') + "1}";
    EXPECT_THROW(substitute(negations, lookup), std::invalid_argument);
}

TEST(Expression, NumbersReadBackEqual) {
    for (double value : {0.1 + 0.2, 1.0 / 3, -2.5, 1e21, 123456789.0, 5e-324, -0.0, 3.0}) {
        const std::string text = formatNumber(value);
        ASSERT_TRUE(parseNumber(text)) << text;
        EXPECT_EQ(*parseNumber(text), value) << text;
        // Whole numbers carry no decimal part, so 3.0 is written "3". Searching for ".0" works
        // because none of these values has a zero right after its point.
        EXPECT_EQ(text.find(".0"), std::string::npos) << text;
    }
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(40), "40");
    // The whole text must be one finite number: no sign of plus, no space, nothing left over, and
    // no overflow as in 1e999.
    for (const char* bad : {"", "1x", "+1", " 1", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(parseNumber(bad)) << bad;
    }
}

TEST(Expression, Colours) {
    EXPECT_EQ(Color::parse("#fff"), (Color{255, 255, 255, 255}));
    EXPECT_EQ(Color::parse("#3A1F47"), (Color{0x3A, 0x1F, 0x47, 255}));
    EXPECT_EQ(Color::parse("#3a1f4780"), (Color{0x3A, 0x1F, 0x47, 0x80}));
    // "none" is a colour that parsed, unlike the texts below, which give no colour at all.
    EXPECT_TRUE(Color::parse("none")->isNone());
    EXPECT_EQ(Color::parse("#5B8DEF")->rgb(), 0x5B8DEFu);
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#GGGGGG", "red", "#-12", "3A1F47"}) {
        EXPECT_FALSE(Color::parse(bad)) << bad;
    }
}

} // namespace
} // namespace runtime::library
