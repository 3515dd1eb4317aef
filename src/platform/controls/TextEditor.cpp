/*
 * Holds editable text as UTF-32, so that caret and selection indexes count code points, and
 * converts from and to UTF-8 at its edges. Typed or pasted text passes through filter, which
 * applies the line break rules and the optional restriction, before insert fits it to the length
 * limit and replaces the selection. The selection runs between anchor_ and active_; when they are
 * equal there is only a caret.
 */
#include "platform/controls/TextEditor.h"

#include <algorithm>

namespace platform::controls {

std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
        // one. E2 82 AC has length 3 and starts with c = 2; its two continuation bytes add six
        // bits each, giving U+20AC.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Picks the shortest form for each character: U+00E9 is below 0x800 and becomes C3 A9.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Splits the pattern into accepting and refusing ranges, each caret switching between the two.
// "^0-9" starts by accepting unnamed characters, then the same caret makes the digits a refusing
// range.
TextRestrict::TextRestrict(const std::string& pattern) {
    const std::u32string p = decodeUtf8(pattern);
    bool accept = true;
    if (!p.empty() && p[0] == U'^') acceptUnnamed_ = true;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (c == U'^') {
            accept = !accept;
            continue;
        }
        // A backslash takes the next character literally, so an escaped caret does not switch and
        // an escaped hyphen forms no range.
        if (c == U'\\' && i + 1 < p.size()) c = p[++i];
        char32_t to = c;
        if (i + 2 < p.size() && p[i + 1] == U'-') {
            to = p[i + 2];
            if (to == U'\\' && i + 3 < p.size()) {
                to = p[i + 3];
                ++i;
            }
            i += 2;
        }
        // Ordering the ends lets a range written backwards, such as "9-0", still match.
        parts_.push_back({std::min(c, to), std::max(c, to), accept});
    }
}

bool TextRestrict::allows(char32_t c) const {
    // Searched from the back so that the last matching part decides: with "A-Z^Q", the letter Q
    // meets the refusing part before the accepting range.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        if (c >= it->from && c <= it->to) return it->accept;
    return acceptUnnamed_;
}

// Takes the text as decoded, without filter or the length limit. The caret goes to the end even
// when the result is false.
bool TextEditor::text(const std::string& utf8) {
    std::u32string next = decodeUtf8(utf8);
    bool changed = next != chars_;
    chars_ = std::move(next);
    anchor_ = active_ = length();
    return changed;
}

void TextEditor::restrict(std::optional<std::string> pattern) {
    restrictPattern_ = std::move(pattern);
    if (restrictPattern_)
        restrict_.emplace(*restrictPattern_);
    else
        restrict_.reset();
}

int TextEditor::clamp(int i) const { return std::clamp(i, 0, length()); }

std::string TextEditor::selectedText() const {
    return encodeUtf8(chars_.substr(static_cast<std::size_t>(selectionBeginIndex()),
                                    static_cast<std::size_t>(selectionEndIndex() - selectionBeginIndex())));
}

void TextEditor::selectRange(int begin, int end) {
    anchor_ = clamp(begin);
    active_ = clamp(end);
}

// Extending leaves the anchor in place, so the selection grows or shrinks from there; otherwise
// both ends meet at the new index.
void TextEditor::moveCaret(int index, bool extend) {
    active_ = clamp(index);
    if (!extend) anchor_ = active_;
}

void TextEditor::moveLeft(bool extend) {
    // With a selection, a plain move collapses it to its near edge instead of stepping one
    // character further.
    if (hasSelection() && !extend)
        moveCaret(selectionBeginIndex(), false);
    else
        moveCaret(active_ - 1, extend);
}

void TextEditor::moveRight(bool extend) {
    if (hasSelection() && !extend)
        moveCaret(selectionEndIndex(), false);
    else
        moveCaret(active_ + 1, extend);
}

std::u32string TextEditor::filter(const std::string& utf8) const {
    std::u32string in = decodeUtf8(utf8), out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c == U'\r') {
            // "\r\n" and "\r" are one line break.
            if (i + 1 < in.size() && in[i + 1] == U'\n') continue;
            c = U'\n';
        }
        if (c == U'\n') {
            if (!multiline_) continue;
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        }
        if (restrict_ && c != U'\n' && !restrict_->allows(c)) continue;
        out.push_back(c);
    }
    return out;
}

bool TextEditor::insert(const std::string& utf8) {
    std::u32string add = filter(utf8);
    const int begin = selectionBeginIndex(), end = selectionEndIndex();
    if (maxChars_ > 0) {
        // The selected characters are about to go, so they count as free room: limit 10, length 8
        // and 3 selected leave 5. A limit of 0 means no limit.
        int room = maxChars_ - (length() - (end - begin));
        if (room < 0) room = 0;
        if (static_cast<int>(add.size()) > room) add.resize(static_cast<std::size_t>(room));
    }
    // Text that filtering refused entirely leaves the selection alone.
    if (add.empty() && (begin == end || !utf8.empty())) return false;
    // An empty add gets here only when the caller passed an empty string over a selection, which
    // is how the delete methods remove it.
    chars_.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin), add);
    anchor_ = active_ = begin + static_cast<int>(add.size());
    return true;
}

bool TextEditor::deleteBackward() {
    if (hasSelection()) return insert("");
    if (active_ == 0) return false;
    chars_.erase(static_cast<std::size_t>(active_ - 1), 1);
    anchor_ = --active_;
    return true;
}

bool TextEditor::deleteForward() {
    if (hasSelection()) return insert("");
    if (active_ >= length()) return false;
    chars_.erase(static_cast<std::size_t>(active_), 1);
    // The caret index stays put because the character after it was removed; deleteBackward has to
    // step back by one.
    anchor_ = active_;
    return true;
}

}  // namespace platform::controls
