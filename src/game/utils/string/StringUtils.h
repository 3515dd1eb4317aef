#pragma once

#include <string>

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

// Shortening of texts and grouping of digits. Lengths count Unicode code points of UTF-8 text.
class StringUtils {
public:
    // A text longer than `symbols` minus the length of `moreText` becomes its first characters
    // followed by `moreText`, `symbols` characters in all; a shorter one stays. When `symbols` is
    // below the length of `moreText`, the first `symbols` characters.
    static std::string cutString(const std::string& value, int symbols = 20, const std::string& moreText = "...");

    // Groups the digits of the whole part of |num| from the right ("1,234,567"), "-" in front of a
    // negative number; with `decimalPrecision` d above 0 the value is rounded to d places first and
    // the fraction follows as "." and d digits.
    static std::string numberDelimiter(double num, const std::string& delimiter = ",", int numCharGroup = 3,
                                       int decimalPrecision = 0);

    // A number written plainly in its shortest decimal form: 4.99 gives "4.99", 5 gives "5",
    // -0.5 gives "-0.5"; no grouping of digits. Not a finite number gives "0".
    static std::string plainNumber(double num);

    // Lets the field size itself to its text in both directions; when it is then wider than
    // `maxSize` design pixels, its text becomes the longest beginning that, followed by
    // `moreText`, fits `maxSize` as the field lays it out (only `moreText` when nothing fits).
    // A text far longer than the width can hold is cut before it is laid out, so a huge server
    // text never asks for a huge picture. No field: nothing.
    static void cutTextField(platform::canvas::GpuTextField* field, double maxSize = 100,
                             const std::string& moreText = "...");

    // Gives a field that wraps at its width (plain or HTML) `text` cut to the lines that fit
    // `maxHeight` design pixels (below 0: the field's own height): a text that lays out taller
    // becomes the longest beginning that, followed by `moreText`, does. One line always shows; in
    // a box a line at least half inside counts, a field growing downwards with its text shows its
    // lines whole. A field that shrinks its font to fit keeps doing so down to half its size
    // (rounded up to a whole pixel): a text that would need less is cut to what fits wholly at
    // that size. With `maxLines` above 0 the text is also cut to that many lines at the field's
    // own size (for a box whose lines overlap, as a negative leading draws them), which it then
    // needs no shrinking for. The text is cut to what those lines can hold at most before it is
    // laid out, so a huge server text is never laid out whole. No field: nothing.
    static void fitText(platform::canvas::GpuTextField* field, const std::string& text, double maxHeight = -1,
                        const std::string& moreText = "...", int maxLines = 0);

    // The number of code points of a UTF-8 text.
    static std::size_t length(const std::string& text);
    // The first `count` code points of a UTF-8 text.
    static std::string prefix(const std::string& text, std::size_t count);
};

}  // namespace zelvo
