/*
 * Composes text formats property by property: one helper pairs up the members of two formats, and
 * merging and clearing differ only in what they do with each pair.
 */
#include "platform/canvas/TextFormat.h"

#include "platform/canvas/Fonts.h"

namespace platform::canvas {
namespace {

// Applies `fn` to each member pair of two formats.
template <class A, class B, class Fn>
void eachField(A& a, B& b, Fn&& fn) {
    // A property missing from this list would be ignored by both merged() and without().
    fn(a.font, b.font);
    fn(a.size, b.size);
    fn(a.color, b.color);
    fn(a.bold, b.bold);
    fn(a.italic, b.italic);
    fn(a.underline, b.underline);
    fn(a.kerning, b.kerning);
    fn(a.align, b.align);
    fn(a.letterSpacing, b.letterSpacing);
    fn(a.leading, b.leading);
    fn(a.leftMargin, b.leftMargin);
    fn(a.rightMargin, b.rightMargin);
}

}  // namespace

// Every property is set, so a format merged over this one can be dereferenced without checks.
TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = Fonts::ARIAL;
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.kerning = false;
    f.align = TextAlign::Left;
    f.letterSpacing = 0;
    f.leading = 0;
    f.leftMargin = 0;
    f.rightMargin = 0;
    return f;
}

TextFormat TextFormat::merged(const TextFormat& over) const {
    TextFormat out = *this;
    // A size of 12 stays 12 under an `over` that sets only bold.
    eachField(out, over, [](auto& mine, const auto& theirs) {
        if (theirs) mine = theirs;
    });
    return out;
}

TextFormat TextFormat::without(const TextFormat& other) const {
    TextFormat out = *this;
    eachField(out, other, [](auto& mine, const auto& theirs) {
        if (theirs) mine.reset();
    });
    return out;
}

}  // namespace platform::canvas
