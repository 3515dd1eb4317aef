/*
 * Turns a subset of HTML into styled text, that is plain text with runs of formats over it, and
 * also cuts, counts and escapes such text. parseHtml splits the input into text, comments and
 * tags; Builder keeps a stack of open formats and appends each decoded piece under the top one.
 * walkShown makes the same split without building anything, so both walks must agree on what is a
 * tag or a comment. Malformed markup raises no error: it is shown as text or passed over.
 */
#include "platform/canvas/HtmlText.h"

#include "platform/canvas/HtmlPrefix.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform::canvas {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    // Zero, surrogates and values past the Unicode range have no usable encoding here and become
    // the replacement character. A valid one such as 0xA0 gives the two bytes C2 A0.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the entities of a piece of text; an unknown or unfinished one stays as written.
std::string decodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        std::size_t semi = s.find(';', i + 1);
        // The limit keeps a plain "&" from pairing with a semicolon much further on in the text.
        // walkShown uses the same 12 and must change with it.
        if (semi == std::string_view::npos || semi - i > 12) {
            out += '&';
            continue;
        }
        std::string_view name = s.substr(i + 1, semi - i - 1);
        std::optional<std::uint32_t> cp;
        // Names are matched with their case, so "&AMP;" stays as written.
        if (name == "amp") cp = '&';
        else if (name == "lt") cp = '<';
        else if (name == "gt") cp = '>';
        else if (name == "quot") cp = '"';
        else if (name == "apos") cp = '\'';
        else if (name == "nbsp") cp = 0xA0;
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t v = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, hex ? 16 : 10);
            // Every digit must have been read: "&#65;" and "&#x41;" both give A, while "&#6z;" or
            // a number too large for 32 bits stays as written.
            if (ec == std::errc() && p == digits.data() + digits.size() && !digits.empty()) cp = v;
        }
        // Only the "&" is copied, and the scan goes on right after it, so an entity inside the
        // rejected piece is still found: "&x&lt;" becomes "&x<".
        if (!cp) {
            out += '&';
            continue;
        }
        appendUtf8(out, *cp);
        i = semi;
    }
    return out;
}

// One tag taken apart. A "/" before the ">" leaves no trace, so "<br/>" reads like "<br>".
struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case

    // Expects `n` in lower case. The first of several equal names wins, and an attribute written
    // without a value gives an empty string, not nullptr. The pointer is good only as long as the
    // tag.
    const std::string* attribute(const char* n) const {
        for (const auto& [k, v] : attributes)
            if (k == n) return &v;
        return nullptr;
    }
};

// Reads the tag in `body` (between "<" and ">"); nothing when it is no tag.
std::optional<Tag> readTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // A letter must follow "<" or "</" at once, which keeps "a < b" and "<3" as text.
    if (i >= body.size() || !std::isalpha(static_cast<unsigned char>(body[i]))) return std::nullopt;
    std::size_t start = i;
    while (i < body.size() && std::isalnum(static_cast<unsigned char>(body[i]))) ++i;
    tag.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        while (i < body.size() && (std::isspace(static_cast<unsigned char>(body[i])) || body[i] == '/')) ++i;
        start = i;
        while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '=' &&
               body[i] != '/')
            ++i;
        // Nothing was read: either the body is at its end or a stray "=" stands here. Leaving
        // keeps the loop from spinning on that byte; attributes read so far stay.
        if (i == start) break;
        std::string key = lower(body.substr(start, i - start));
        std::string value;
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                // A quoted value ends at the same kind of quote, so the other kind may stand
                // inside it. Without a closing quote it takes the rest of the body.
                char q = body[i++];
                start = i;
                while (i < body.size() && body[i] != q) ++i;
                value = decodeEntities(body.substr(start, i - start));
                if (i < body.size()) ++i;
            } else {
                // Unquoted values run to the next space, slashes included, so `href=a/b` keeps
                // "a/b".
                start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = decodeEntities(body.substr(start, i - start));
            }
        }
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

// Takes one to six hex digits, bare or after "#" or "0x", and reads them as a plain number: "#F00"
// is 0x000F00. Colour names give nothing, and the caller then keeps the inherited colour.
std::optional<std::uint32_t> parseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v.remove_prefix(2);
    if (v.empty() || v.size() > 6) return std::nullopt;
    std::uint32_t c = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), c, 16);
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return c;
}

// Reads the number at the front and ignores what follows, so "12px" is 12. The "+" is taken off
// because std::from_chars does not accept it.
std::optional<double> parseNumber(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double d = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    if (ec != std::errc() || p == v.data()) return std::nullopt;
    return d;
}

// Accepts nullptr, so the result of Tag::attribute can be passed straight in.
std::optional<TextAlign> parseAlign(const std::string* v) {
    if (!v) return std::nullopt;
    std::string a = lower(*v);
    if (a == "left") return TextAlign::Left;
    if (a == "center") return TextAlign::Center;
    if (a == "right") return TextAlign::Right;
    if (a == "justify") return TextAlign::Justify;
    return std::nullopt;
}

// Each frame on the stack holds the complete format at its depth, not just what its tag changed,
// so closing a tag only has to drop frames. The bottom frame has no tag and is never dropped,
// which keeps stack_.back() valid.
class Builder {
public:
    explicit Builder(double baseSize) : baseSize_(baseSize) { stack_.push_back({"", TextFormat{}}); }

    // A paragraph's end turns into a line break only once more text comes: "<p>a</p>b" gives "a",
    // a break and "b", but "<p>a</p>" just "a". Entities are decoded after the split into tags, so
    // "&lt;b&gt;" shows as "<b>" and is not taken for markup.
    void text(std::string_view raw) {
        if (raw.empty()) return;
        flushBreak();
        append(decodeEntities(raw));
    }
    void tag(const Tag& t) {
        if (t.closing) {
            close(t.name);
            return;
        }
        TextFormat f = stack_.back().format;
        if (t.name == "br") {
            // The break of a paragraph just closed is absorbed, so "<p>a</p><br>b" has one line
            // break, not two. Nothing is pushed, as the tag has no content.
            pendingBreak_ = false;
            append("\n");
            return;
        }
        if (t.name == "b" || t.name == "strong") f.bold = true;
        else if (t.name == "i" || t.name == "em") f.italic = true;
        else if (t.name == "u") f.underline = true;
        else if (t.name == "font") {
            if (auto* c = t.attribute("color"))
                if (auto v = parseColor(*c)) f.color = *v;
            if (auto* s = t.attribute("size")) {
                bool relative = !s->empty() && (s->front() == '+' || s->front() == '-');
                if (auto v = parseNumber(*s)) {
                    // Relative sizes build on the size in force: with base 12 and no size set,
                    // "+2" gives 14. "-12" would give 0 and is ignored.
                    double size = relative ? f.size.value_or(baseSize_) + *v : *v;
                    if (size > 0) f.size = size;
                }
            }
            if (auto* face = t.attribute("face"); face && !face->empty()) f.font = *face;
            if (auto* ls = t.attribute("letterspacing"))
                if (auto v = parseNumber(*ls)) f.letterSpacing = *v;
            if (auto* k = t.attribute("kerning")) f.kerning = *k != "0";
        } else if (t.name == "p" || t.name == "center") {
            // Runs before the new frame is pushed, so the line break belongs to the format outside
            // the paragraph.
            startParagraph();
            if (t.name == "center") f.align = TextAlign::Center;
            else if (auto a = parseAlign(t.attribute("align"))) f.align = *a;
        } else if (t.name == "textformat") {
            // A missing or unreadable attribute leaves the inherited value in place.
            auto num = [&](const char* n, std::optional<double>& out) {
                if (auto* v = t.attribute(n))
                    if (auto d = parseNumber(*v)) out = *d;
            };
            num("leading", f.leading);
            num("letterspacing", f.letterSpacing);
            num("leftmargin", f.leftMargin);
            num("rightmargin", f.rightMargin);
        } else if (t.name != "span" && t.name != "a" && t.name != "li") {
            return;  // not part of the subset: the tag goes, its content stays
        }
        // Tags that change no format, such as "span", get a frame too, so that their closing tag
        // finds its own match.
        stack_.push_back({t.name, f});
    }

    StyledText finish() { return std::move(out_); }

private:
    struct Frame {
        std::string tag;
        TextFormat format;
    };

    void startParagraph() {
        // No break at the very start of the text or right after another one, so a paragraph never
        // opens with an empty line of its own making.
        if (!out_.text.empty() && out_.text.back() != '\n') append("\n");
        pendingBreak_ = false;
    }
    void flushBreak() {
        if (pendingBreak_ && !out_.text.empty() && out_.text.back() != '\n') append("\n");
        pendingBreak_ = false;
    }
    void close(const std::string& name) {
        // Searches from the innermost frame outwards and leaves out the bottom one. Everything
        // opened inside the match is dropped with it: in "<b><i>x</b>y" the "y" is plain. A
        // closing tag without a match does nothing.
        for (std::size_t i = stack_.size(); i-- > 1;) {
            if (stack_[i].tag != name) continue;
            stack_.resize(i);
            if (name == "p" || name == "center") pendingBreak_ = true;
            return;
        }
    }
    // Run ends are byte offsets into the text. Each run starts where the last one ended, and equal
    // neighbouring formats are merged, so the runs cover the text without gaps.
    void append(const std::string& s) {
        const TextFormat& f = stack_.back().format;
        std::size_t start = out_.text.size();
        out_.text += s;
        if (!out_.runs.empty() && out_.runs.back().end == start && out_.runs.back().format == f)
            out_.runs.back().end = out_.text.size();
        else
            out_.runs.push_back({start, out_.text.size(), f});
    }

    double baseSize_;
    std::vector<Frame> stack_;
    StyledText out_;
    bool pendingBreak_ = false;
};

}  // namespace

StyledText parseHtml(std::string_view html, double baseSize) {
    Builder b(baseSize);
    // textStart marks the first byte not yet handed to the builder. A lone "<" moves only `i`, so
    // it stays within the same piece of text.
    std::size_t i = 0, textStart = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            ++i;
            continue;
        }
        // Tested before the search for ">", since a comment may contain one and readTag would
        // refuse "<!--" and leave it as text. An unfinished comment swallows the rest of the
        // input.
        if (html.compare(i, 4, "<!--") == 0) {
            b.text(html.substr(textStart, i - textStart));
            std::size_t end = html.find("-->", i + 4);
            i = textStart = (end == std::string_view::npos) ? html.size() : end + 3;
            continue;
        }
        std::size_t close = html.find('>', i + 1);
        std::optional<Tag> tag;
        if (close != std::string_view::npos) tag = readTag(html.substr(i + 1, close - i - 1));
        if (!tag) {  // a lone "<" is text
            ++i;
            continue;
        }
        b.text(html.substr(textStart, i - textStart));
        b.tag(*tag);
        i = textStart = close + 1;
    }
    b.text(html.substr(textStart));
    return b.finish();
}

namespace {

// Walks HTML text as the parser reads it, counting the characters it shows; stops before the
// character after the first `count` and gives the byte where it stopped and the count.
std::pair<std::size_t, std::size_t> walkShown(std::string_view html, std::size_t count) {
    std::size_t i = 0, shown = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            if (html.compare(i, 4, "<!--") == 0) {
                const std::size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            const std::size_t close = html.find('>', i + 1);
            if (close != std::string_view::npos && readTag(html.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Tested only after tags and comments are skipped, so markup right behind the last counted
        // character stays in the prefix: "<b>ab</b>c" with a count of 2 gives "<b>ab</b>".
        if (shown == count) return {i, shown};
        ++shown;
        if (html[i] == '&') {
            const std::size_t semi = html.find(';', i + 1);
            // Decoding tells whether the piece is an entity: "&amp;" changes and counts as one,
            // while "&foo;" comes back the same and counts as five characters.
            if (semi != std::string_view::npos && semi - i <= 12 &&
                decodeEntities(html.substr(i, semi - i + 1)) != html.substr(i, semi - i + 1)) {
                i = semi + 1;
                continue;
            }
        }
        // Steps over the continuation bytes of a UTF-8 sequence as well, so "é" counts once and a
        // prefix does not end in the middle of it.
        ++i;
        while (i < html.size() && (static_cast<unsigned char>(html[i]) & 0xC0) == 0x80) ++i;
    }
    return {i, shown};
}

}  // namespace

std::string htmlPrefix(std::string_view html, std::size_t count) {
    return std::string(html.substr(0, walkShown(html, count).first));
}

// No text can show npos characters, so the walk runs to the end.
std::size_t htmlLength(std::string_view html) { return walkShown(html, std::string_view::npos).second; }

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough, as these five characters are ASCII and cannot occur inside a
    // longer UTF-8 sequence. decodeEntities knows all five names, so parsing the result gives the
    // text back.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace platform::canvas
