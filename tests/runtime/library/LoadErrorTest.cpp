/*
 * Feeds broken library texts to the loader and checks that each is refused with a LoadError, and
 * in the table and include tests that the message opens with file and line and holds the reason. A
 * table of single mistakes drives one parameterized test; includes need more than one file and so
 * have a loop of their own. The last test builds texts that are small to write but huge or very
 * deep to expand, where a prompt refusal is the result wanted. The texts go through test::library,
 * which names the main one test.clips.
 */
#include <gtest/gtest.h>

#include "runtime/library/Libraries.hpp"

namespace runtime::library {
namespace {

// One row of the table: a text with a single mistake and the error it must raise. The line in
// `where` has to be counted by hand from the body: its first line is 2 and each \n adds one, so a
// mistake after "\n\n" is expected at test.clips:4.
struct Broken {
    const char* what;
    const char* body;    // inside <library sheet="art/props.svg">, from line 2
    const char* where;   // "file:line"
    const char* message; // a fragment
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Broken. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.what;
}

// Holds no state; it only ties the table's rows to the test body, which runs once for each row.
class BrokenLibraries : public ::testing::TestWithParam<Broken> {};

// Only LoadError is caught. Any other exception leaves the body and is reported by GoogleTest as a
// failure, so a raw parser or standard library error cannot pass for a proper refusal.
TEST_P(BrokenLibraries, FailWithFileLineAndReason) {
    const Broken& broken = GetParam();
    try {
        test::library(broken.body);
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test; it does not throw by default, so the handler below does not see it.
        FAIL() << "loaded";
    } catch (const LoadError& error) {
        const std::string text = error.what();
        EXPECT_TRUE(text.starts_with(std::string(broken.where) + ": ")) << text;
        // Only a fragment is looked for, so the wording around it may change without touching the
        // table.
        EXPECT_NE(text.find(broken.message), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLibraries,
    ::testing::Values(
        Broken{"unknown element", "<clip name='a'>\n<sprite/>\n</clip>", "test.clips:3", "unknown element <sprite>"},
        Broken{"unknown attribute", "<clip name='a' loop='true'/>", "test.clips:2", "unknown attribute 'loop'"},
        Broken{"attribute of a shape", "<clip name='a'><rect width='1' height='1' use='@apple'/></clip>",
               "test.clips:2", "unknown attribute 'use'"},
        Broken{"text where none goes", "<clip name='a'>\nhello</clip>", "test.clips:3", "holds no text"},
        Broken{"malformed XML", "<clip name='a'>\n<child use='@apple'>\n</clip>", "test.clips:4", "malformed XML"},
        Broken{"unclosed tag", "<clip name='a'>\n<child use='@apple'/", "test.clips:3", "malformed XML"},
        Broken{"duplicate name", "<clip name='a'/>\n<record name='a'/>", "test.clips:3", "'a' is already defined"},
        Broken{"unknown clip", "<clip name='a'>\n<child use='b'/></clip>", "test.clips:3", "unknown clip 'b'"},
        Broken{"record used as a clip", "<record name='b'/><clip name='a'><child use='b'/></clip>", "test.clips:2",
               "'b' is a record"},
        Broken{"unknown record", "<clip name='a'><child use='{nobody.body}'/></clip>", "test.clips:2",
               "unknown record 'nobody'"},
        Broken{"unknown field", "<record name='r' x='1'/>\n<clip name='a'><child use='@apple' x='{r.y}'/></clip>",
               "test.clips:3", "no field 'y'"},
        Broken{"unknown drawing", "<clip name='a'>\n\n<child use='@pear'/></clip>", "test.clips:4",
               "unknown drawing 'art/props.svg#pear'"},
        Broken{"drawing of another sheet", "<clip name='a'><child use='art/other.svg#apple'/></clip>", "test.clips:2",
               "unknown drawing"},
        Broken{"argument to a drawing", "<clip name='a'><child use='@apple' who='x'/></clip>", "test.clips:2",
               "unknown attribute 'who'"},
        Broken{"unknown label", "<clip name='a' labels='1:idle'><child use='@apple' on='run'/></clip>", "test.clips:2",
               "unknown label 'run'"},
        Broken{"unknown label in a script", "<clip name='a'>\n<script frame='run'><stop/></script></clip>",
               "test.clips:3", "unknown label 'run'"},
        Broken{"unknown child in a script", "<clip name='a'>\n<script frame='1'>\n<show child='b'/></script></clip>",
               "test.clips:4", "no child 'b'"},
        Broken{"unknown parameter", "<clip name='a'>\n<child use='@apple' x='{size}'/></clip>", "test.clips:3",
               "unknown parameter 'size'"},
        Broken{"argument that is no parameter",
               "<clip name='b' params='size=1'/>\n<clip name='a'><child use='b' y2='3'/></clip>", "test.clips:3",
               "'b' has no parameter 'y2'"},
        Broken{"parameter not passed", "<clip name='b' params='who'/>\n<clip name='a'><child use='b'/></clip>",
               "test.clips:3", "'b' needs its parameter 'who'"},
        Broken{"parameter named like an attribute", "<clip name='b' params='alpha=1'/>", "test.clips:2",
               "cannot be named 'alpha'"},
        Broken{"bad track", "<clip name='a'><child use='@apple' x='1:0 1:5'/></clip>", "test.clips:2", "bad track"},
        Broken{"bad easing", "<clip name='a'><child use='@apple' x='1:0 5:5~outWobble'/></clip>", "test.clips:2",
               "unknown easing 'outWobble'"},
        Broken{"bad default easing", "<clip name='a'><child use='@apple' ease='smooth'/></clip>", "test.clips:2",
               "unknown easing 'smooth'"},
        Broken{"bad arithmetic", "<clip name='a'><child use='@apple' x='{1 / (2 - 2)}'/></clip>", "test.clips:2",
               "division by zero"},
        Broken{"arithmetic on words",
               "<clip name='b' params='w'><child use='@apple' x='{w * 2}'/></clip>\n"
               "<clip name='a'><child use='b' w='wide'/></clip>",
               "test.clips:2", "not a number"},
        Broken{"bad colour", "<clip name='a'><rect width='1' height='1' fill='plum'/></clip>", "test.clips:2",
               "not a colour"},
        Broken{"script past the end", "<clip name='a' frames='5'><script frame='9'><stop/></script></clip>",
               "test.clips:2", "past the last frame"},
        Broken{"clip using itself", "<clip name='a'>\n<child use='a'/></clip>", "test.clips:3",
               "'a' uses itself: a > a"},
        Broken{"clips using each other",
               "<clip name='a'><child use='b'/></clip>\n<clip name='b'>\n<child use='a'/></clip>", "test.clips:4",
               "a > b > a"},
        Broken{"recursion through an argument",
               "<clip name='show' params='what'><child use='{what}' what='{what}'/></clip>\n"
               "<clip name='a'><child use='show' what='show'/></clip>",
               "test.clips:2", "'show' uses itself"},
        Broken{"from itself", "<clip name='a' from='b'/>\n<clip name='b' from='a'/>", "test.clips:3", "uses itself"},
        Broken{"record copying itself", "<record name='r' from='s'/>\n<record name='s' from='r'/>", "test.clips:2",
               "copies itself"},
        Broken{"two masks", "<clip name='a'><mask/>\n<mask/></clip>", "test.clips:3", "one mask"},
        Broken{"repeat without a var", "<clip name='a'><repeat count='2'/></clip>", "test.clips:2", "needs its 'var'"},
        Broken{"repeat of too many turns", "<clip name='a'><repeat var='i' count='999999999'/></clip>", "test.clips:2",
               "more than"},
        Broken{"send to elsewhere", "<clip name='a'><script frame='1'>\n<send event='E' to='stage'/></script></clip>",
               "test.clips:3", "'parent'"},
        Broken{"filter on a named clip", "<clip name='a'><glow/></clip>", "test.clips:2", "unknown element <glow>"}));

TEST(LoadErrors, IncludesThatCannotLoad) {
    struct Case {
        // Files offered beside the main text, by path. An included file brings its own <library>
        // root, so its lines count from 1 and not from 2 as in a bare body.
        std::map<std::string, std::string, std::less<>> files;
        // Names the file at fault, which may be either one: an unreadable b.clips is blamed on the
        // include at test.clips:3, while a mistake inside b.clips is blamed on its own line.
        const char* where;
        const char* message;
    };
    // The empty map leaves b.clips unreadable, while the last case has the file but with no text
    // in it; the two must give different errors. In the duplicate case the second 'a' follows two
    // line breaks, hence b.clips:3, and the first 'a' in test.clips is not the one blamed.
    const Case cases[] = {
        {{{"b.clips", "<library>\n<include path='test.clips'/></library>"}},
         "b.clips:2",
         "include cycle: test.clips > b.clips > test.clips"},
        {{}, "test.clips:3", "cannot read 'b.clips'"},
        {{{"b.clips", "<library>\n\n<clip name='a'/></library>"}}, "b.clips:3", "'a' is already defined"},
        {{{"b.clips", "<clip/>"}}, "b.clips:1", "<library> element"},
        {{{"b.clips", "<library>\n<clip name='b'>\n<child use="}}, "b.clips:3", "malformed XML"},
        {{{"b.clips", ""}}, "b.clips:1", "malformed XML"},
    };
    for (const Case& c : cases) {
        try {
            test::library("<clip name='a'/>\n<include path='b.clips'/>", c.files);
            // Not fatal, unlike FAIL, so the remaining cases still run; the message tells which
            // case loaded.
            ADD_FAILURE() << "loaded " << c.message;
        } catch (const LoadError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.starts_with(std::string(c.where) + ": ")) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
    // The shortest cycle, with no second file involved. Only the kind of error is checked here,
    // not its place or text.
    EXPECT_THROW(test::library("<include path='test.clips'/>"), LoadError) << "a file including itself";
}

TEST(LoadErrors, HostileFilesFailInsteadOfExhaustingMemoryOrStack) {
    // Each clip holds ten of the next with other arguments: 10^8 children if nothing stopped it.
    std::string body;
    // Makes c0 to c7, each using the next by number, so the leaf written after the loop must be
    // called c8.
    for (int i = 0; i < 8; ++i) {
        // Each level appends its turn to n, so the ten children of a clip get ten different
        // arguments and reusing a clip already built for equal arguments cannot keep the work
        // small. The default n=x lets these clips be expanded without being given anything.
        body += "<clip name='c" + std::to_string(i) + "' params='n=x'><repeat var='k' count='10'><child use='c" +
                std::to_string(i + 1) + "' n='{n}{k}'/></repeat></clip>\n";
    }
    body += "<clip name='c8' params='n'><child use='@apple'/></clip>";
    // Which limit stops the load is left open; it must only end in a LoadError.
    EXPECT_THROW(test::library(body), LoadError);

    // A chain of clips deeper than any library needs.
    std::string chain;
    // Each clip has a single child, so the number of children stays small and depth alone is
    // tested: d0 uses d1 and so on, 500 steps down.
    for (int i = 0; i < 500; ++i) {
        chain += "<clip name='d" + std::to_string(i) + "'><child use='d" + std::to_string(i + 1) + "'/></clip>\n";
    }
    // Gives the last link something to find. Without it the load could fail on an unknown clip
    // instead of on the depth.
    chain += "<clip name='d500'/>";
    try {
        test::library(chain);
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& error) {
        // The fragment matters here, since another LoadError would not show that the depth limit
        // was what stopped the chain.
        EXPECT_NE(std::string(error.what()).find("nest deeper"), std::string::npos) << error.what();
    }

    // Ten thousand opening brackets in a row, which is not XML at all; the parser has to give up
    // on it cleanly.
    const std::string nested = "<clip name='g'>" + std::string(10000, '<') + "</clip>";
    std::string groups = "<clip name='g'>";
    // The same depth problem inside one clip, in elements instead of clips that use each other.
    for (int i = 0; i < 5000; ++i) {
        groups += "<group>";
    }
    // Closes exactly as many groups as were opened, so the text is well formed and cannot be
    // refused as malformed XML.
    for (int i = 0; i < 5000; ++i) {
        groups += "</group>";
    }
    EXPECT_THROW(test::library(groups + "</clip>"), LoadError);
    EXPECT_THROW(test::library(nested), LoadError);

    // A text that doubles through each clip it is passed to.
    std::string doubling = "<clip name='t0' params='s'><child use='@apple' if='{s}'/></clip>\n";
    // Each clip passes its text on twice over. From the default "ab", t1 hands t0 four characters,
    // t2 makes that eight, and t39 would end in 2^40 characters, about a million million. There is
    // one child per clip, so neither a count of children nor the 40 levels show how large this
    // gets.
    for (int i = 1; i < 40; ++i) {
        doubling += "<clip name='t" + std::to_string(i) + "' params='s=ab'><child use='t" + std::to_string(i - 1) +
                    "' s='{s}{s}'/></clip>\n";
    }
    EXPECT_THROW(test::library(doubling), LoadError);
}

} // namespace
} // namespace runtime::library
