/*
 * Exercises the text editing model on its own, with no stage or control around it: UTF-8
 * conversion, caret and selection moves, edits, and the filters on inserted text. Positions count
 * code points, not bytes, so a literal of several escaped bytes can stand for one step of the
 * caret. insert and the delete calls return whether the text changed, and the tests check that
 * result next to the text itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/TextEditor.h"

using platform::controls::decodeUtf8;
using platform::controls::encodeUtf8;
using platform::controls::TextEditor;
using platform::controls::TextRestrict;

TEST(TextEditor, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
    // Sequences of one, two, three and four bytes, so every UTF-8 length goes through both
    // directions.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
    EXPECT_EQ(decodeUtf8(text), (std::u32string{U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}));
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // A cut sequence, a lone continuation byte and an overlong slash.
    EXPECT_EQ(decodeUtf8("\xE2\x82" "x\x80\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD, U'x', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(TextEditor, AMultiByteCharacterIsOneStep) {
    TextEditor e;
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    e.text("a\xC3\xA9" "b");
    EXPECT_EQ(e.length(), 3);
    EXPECT_EQ(e.caretIndex(), 3);
    e.moveLeft(false);
    e.moveLeft(false);
    EXPECT_EQ(e.caretIndex(), 1);
    e.moveRight(true);
    EXPECT_EQ(e.selectedText(), "\xC3\xA9");
    EXPECT_TRUE(e.deleteBackward());
    EXPECT_EQ(e.text(), "ab");
    e.moveCaret(2, false);
    EXPECT_TRUE(e.insert("\xF0\x9F\x98\x80"));
    EXPECT_EQ(e.caretIndex(), 3);
    EXPECT_TRUE(e.deleteBackward());
    EXPECT_EQ(e.text(), "ab");
}

TEST(TextEditor, EditsReplaceTheSelectionAndReportWhetherTheTextChanged) {
    TextEditor e;
    e.text("hello world");
    e.selectRange(0, 5);
    EXPECT_EQ(e.selectedText(), "hello");
    EXPECT_TRUE(e.insert("HI"));
    EXPECT_EQ(e.text(), "HI world");
    EXPECT_EQ(e.caretIndex(), 2);
    e.moveCaret(0, false);
    EXPECT_FALSE(e.deleteBackward());  // nothing before the caret
    e.moveCaret(e.length(), false);
    EXPECT_FALSE(e.deleteForward());  // nothing after it
    e.selectRange(8, 3);  // backwards: the caret goes to 3
    EXPECT_EQ(e.caretIndex(), 3);
    EXPECT_EQ(e.selectedText(), "world");
    e.moveLeft(false);  // collapses to the selection's start
    EXPECT_EQ(e.caretIndex(), 3);
    EXPECT_FALSE(e.hasSelection());
    // Ends out of range are clamped: -5 becomes 0 and 99 becomes 8, the length of "HI world".
    e.selectRange(-5, 99);
    EXPECT_EQ(e.selectionBeginIndex(), 0);
    EXPECT_EQ(e.selectionEndIndex(), e.length());
}

TEST(TextEditor, MaxCharsRestrictAndLineBreaksFilterWhatIsTyped) {
    TextEditor e;
    e.maxChars(5);
    // Still true although only five of the eight characters fit: a partial insert is a change.
    EXPECT_TRUE(e.insert("abcdefgh"));
    EXPECT_EQ(e.text(), "abcde");
    EXPECT_FALSE(e.insert("x"));  // full
    e.selectRange(1, 3);
    // Without "bc" three characters remain, so X and Y fit under the limit of 5 and Z is dropped.
    EXPECT_TRUE(e.insert("XYZ"));  // the two selected make room for two
    EXPECT_EQ(e.text(), "aXYde");

    TextEditor digits;
    digits.restrict("0-9");
    digits.insert("a1b2\xC3\xA9" "3");
    EXPECT_EQ(digits.text(), "123");
    digits.selectRange(0, 3);
    EXPECT_FALSE(digits.insert("x"));  // refused text leaves the selection alone
    EXPECT_EQ(digits.text(), "123");

    TextEditor one;
    one.insert("two\r\nlines\ttab");
    EXPECT_EQ(one.text(), "twolinestab");
    TextEditor many;
    many.multiline(true);
    // "\r\n" becomes one break, not two, and a lone "\r" becomes "\n" as well.
    many.insert("a\r\nb\rc\nd");
    EXPECT_EQ(many.text(), "a\nb\nc\nd");
}

TEST(TextEditor, RestrictPatterns) {
    struct Case {
        const char* pattern;
        const char* accepted;
        const char* refused;
    };
    // A leading ^ accepts all but what follows it, a later ^ takes characters back out of the set
    // before it (A-Z without Q), and a backslash makes - or ^ literal.
    for (const Case& c : {Case{"a-z", "az", "AZ0 "}, Case{"^0-9", "a Z-", "059"}, Case{"A-Z^Q", "AZ", "Qa"},
                          Case{"\\-\\^", "-^", "a\\"}, Case{"0-9a-f ", "09af ", "g-"}, Case{"", "", "a"}}) {
        TextRestrict r(c.pattern);
        for (char32_t ch : decodeUtf8(c.accepted)) EXPECT_TRUE(r.allows(ch)) << c.pattern << " " << char(ch);
        for (char32_t ch : decodeUtf8(c.refused)) EXPECT_FALSE(r.allows(ch)) << c.pattern << " " << char(ch);
    }
}
