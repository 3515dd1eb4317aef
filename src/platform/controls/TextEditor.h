#pragma once

#include <optional>
#include <string>
#include <vector>
#include <algorithm>

namespace platform::controls {

// UTF-8 text as code points, and back. Bytes that are not valid UTF-8 become U+FFFD, so text
// from anywhere can be edited without splitting a character.
std::u32string decodeUtf8(const std::string& utf8);
std::string encodeUtf8(const std::u32string& text);

// Which characters a text control accepts, written as the runtime's text fields take it: a list
// of characters and ranges ("a-z0-9 "), where "^" switches between accepting and refusing what
// follows ("^0-9": anything but digits; "A-Z^Q": capitals but Q) and "\" takes the next character
// as it is ("\-", "\^", "\\"). The last part of the pattern that names a character decides; a
// character that no part names is accepted only when the pattern starts with "^".
class TextRestrict {
public:
    explicit TextRestrict(const std::string& pattern);
    bool allows(char32_t c) const;

private:
    struct Part {
        char32_t from;
        char32_t to;
        bool accept;
    };
    std::vector<Part> parts_;
    bool acceptUnnamed_ = false;
};

// The editing model of the text controls: the text as code points, the caret and the selection
// (an anchor where the selection began and the active end where the caret is), and every edit
// a player can make. Indexes count code points, so a character of several bytes is one step.
//
// Inserted text passes `restrict` and `maxChars` (0: no limit) and, on a single line, loses its
// line breaks and control characters; a multi-line editor keeps line breaks as "\n".
class TextEditor {
public:
    // The text in UTF-8.
    std::string text() const { return encodeUtf8(chars_); }
    const std::u32string& chars() const { return chars_; }
    // Replaces the text (as given: neither restricted nor cut) and puts the caret at its end.
    // Returns whether the text changed.
    bool text(const std::string& utf8);
    int length() const { return static_cast<int>(chars_.size()); }

    int maxChars() const { return maxChars_; }
    void maxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    const std::optional<std::string>& restrict() const { return restrictPattern_; }
    void restrict(std::optional<std::string> pattern);
    bool multiline() const { return multiline_; }
    void multiline(bool on) { multiline_ = on; }

    // The caret is the selection's active end.
    int caretIndex() const { return active_; }
    int anchorIndex() const { return anchor_; }
    int selectionBeginIndex() const { return std::min(anchor_, active_); }
    int selectionEndIndex() const { return std::max(anchor_, active_); }
    bool hasSelection() const { return anchor_ != active_; }
    std::string selectedText() const;
    // Selects from `begin` to `end` (clamped into the text); the caret goes to `end`.
    void selectRange(int begin, int end);
    // Moves the caret; with `extend` the selection grows from its anchor, otherwise it collapses.
    void moveCaret(int index, bool extend);
    // The arrow keys: one character left or right; without `extend` a selection collapses to the
    // side moved to.
    void moveLeft(bool extend);
    void moveRight(bool extend);

    // Replaces the selection with `utf8` as filtered; returns whether the text changed.
    bool insert(const std::string& utf8);
    // Backspace and Delete: the selection, else the character before / after the caret.
    bool deleteBackward();
    bool deleteForward();

    // The characters `utf8` would insert after filtering (line breaks, restrict), uncut.
    std::u32string filter(const std::string& utf8) const;

private:
    int clamp(int i) const;

    std::u32string chars_;
    int anchor_ = 0;
    int active_ = 0;
    int maxChars_ = 0;
    std::optional<std::string> restrictPattern_;
    std::optional<TextRestrict> restrict_;
    bool multiline_ = false;
};

}  // namespace platform::controls
