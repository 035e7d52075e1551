/*
 * Runs TextEditing through a table of key sequences and compares the text, caret and anchor each
 * one leaves. Every row builds its own editor, so no state passes between rows. Positions and
 * lengths count code points, while movement and deletion go by whole grapheme clusters, which is
 * why a caret can jump by two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/text/TextEditing.hpp"

namespace runtime {
namespace {

// "é" as 'e' and a combining acute accent: two code points, one grapheme.
#define E_COMBINING "e\u0301"

// `keys` acts on an editor built from `start` and `maxLength`; the last three fields are what it
// must leave behind.
struct Edit {
    const char* what;
    const char* start;
    // In code points, with 0 for no limit. A cluster that fits only in part is refused whole: "Zo"
    // with a maximum of 3 has room for the 'e' but not its accent, so it stays "Zo".
    int maxLength;
    std::function<void(TextEditing&)> keys;
    const char* text;
    int caret;
    int anchor;
};

// Rows that type or delete without moving first rely on a new editor putting its caret at the end
// of the text.
TEST(TextEditing, KeysChangeTextCaretAndSelection) {
    const Edit cases[] = {
        {"types at the end", "Zo", 0, [](TextEditing& e) { e.insert("\u00E9"); }, "Zo\u00E9", 3, 3},
        {"types at the caret", "Zoe", 0,
         [](TextEditing& e) {
             e.left();
             e.insert("\u00EB");
         },
         "Zo\u00EBe", 3, 3},
        {"backspace takes a two-byte letter", "Zo\u00E9", 0, [](TextEditing& e) { e.backspace(); }, "Zo", 2, 2},
        {"backspace takes a whole cluster", "Zo" E_COMBINING, 0, [](TextEditing& e) { e.backspace(); }, "Zo", 2, 2},
        {"backspace at the start", "ab", 0,
         [](TextEditing& e) {
             e.home();
             e.backspace();
         },
         "ab", 0, 0},
        {"delete takes a whole cluster", E_COMBINING "lise", 0,
         [](TextEditing& e) {
             e.home();
             e.deleteForward();
         },
         "lise", 0, 0},
        {"delete at the end", "ab", 0, [](TextEditing& e) { e.deleteForward(); }, "ab", 2, 2},
        {"left steps over a cluster", E_COMBINING "a", 0,
         [](TextEditing& e) {
             // From 3 the first step passes 'a' to 2; the second passes 'e' and its accent
             // together, to 0 and not 1.
             e.left();
             e.left();
         },
         E_COMBINING "a", 0, 0},
        {"right stops at the end", "ab", 0,
         [](TextEditing& e) {
             e.home();
             e.right();
             e.right();
             e.right();
         },
         "ab", 2, 2},
        {"typing replaces the selection", "Bonjour", 0,
         [](TextEditing& e) {
             e.select(0, 3);
             e.insert("Au");
         },
         "Aujour", 2, 2},
        {"shift extends", "abc", 0,
         [](TextEditing& e) {
             // The anchor stays at 3 while the caret goes to 2 and then 1.
             e.left(true);
             e.left(true);
         },
         "abc", 1, 3},
        {"backspace takes the selection", "abc", 0,
         [](TextEditing& e) {
             e.left(true);
             e.left(true);
             e.backspace();
         },
         "a", 1, 1},
        {"left collapses a selection", "abcd", 0,
         [](TextEditing& e) {
             // The caret is at 3, yet left goes to the selection's lower edge, 1, instead of
             // stepping to 2.
             e.select(1, 3);
             e.left();
         },
         "abcd", 1, 1},
        {"right collapses a selection", "abcd", 0,
         [](TextEditing& e) {
             // The first argument is the anchor, so this selection runs backwards with its caret
             // at 1. Right still lands on the upper edge, 3.
             e.select(3, 1);
             e.right();
         },
         "abcd", 3, 3},
        {"select clamps and snaps to clusters", E_COMBINING "b", 0, [](TextEditing& e) { e.select(-4, 1); },
         E_COMBINING "b", 2, 0},
        {"select all", "abc", 0, [](TextEditing& e) { e.selectAll(); }, "abc", 3, 0},
        {"a long start is cut", "Margaux", 5, [](TextEditing&) {}, "Marga", 5, 5},
        {"typing stops at the maximum", "Lou", 5, [](TextEditing& e) { e.insert("ise"); }, "Louis", 5, 5},
        {"the maximum never splits a cluster", "Zo", 3, [](TextEditing& e) { e.insert(E_COMBINING); }, "Zo", 2, 2},
        {"replacing within the maximum", "Lou", 3,
         [](TextEditing& e) {
             // The selected letters must be taken off before the maximum is applied, or a full
             // field would refuse the new text.
             e.selectAll();
             e.insert("Zo\u00E9");
         },
         "Zo\u00E9", 3, 3},
        {"line breaks and tabs are dropped", "", 0, [](TextEditing& e) { e.insert("a\nb\tc\r"); }, "abc", 3, 3},
        {"invalid bytes become a replacement", "", 0,
         [](TextEditing& e) {
             // The literal is split because a hex escape takes in every hex digit that follows,
             // and 'b' is one.
             e.insert(
                 "a\xFF"
                 "b");
         },
         "a\uFFFD"
         "b",
         3, 3},
        {"skin tone stays with its hand", "ok\U0001F44D\U0001F3FD", 0, [](TextEditing& e) { e.backspace(); }, "ok", 2,
         2},
    };
    for (const Edit& c : cases) {
        TextEditing editing(c.start, c.maxLength);
        c.keys(editing);
        EXPECT_EQ(editing.text(), c.text) << c.what;
        EXPECT_EQ(editing.caret(), c.caret) << c.what;
        EXPECT_EQ(editing.anchor(), c.anchor) << c.what;
    }
}

TEST(TextEditing, SelectedTextIsInCharactersNotBytes) {
    TextEditing editing("c\u0153ur \u00E9l\u00E8ve");
    // The end is exclusive: characters 1 to 6 are taken. Bytes 1 to 6 would stop halfway through
    // the first accented 'e'.
    editing.select(1, 7);
    EXPECT_EQ(editing.selectedText(), "\u0153ur \u00E9l");
    EXPECT_EQ(editing.selectionStart(), 1);
    EXPECT_EQ(editing.selectionEnd(), 7);
    EXPECT_TRUE(editing.hasSelection());
}

} // namespace
} // namespace runtime
