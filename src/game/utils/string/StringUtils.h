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

    // The number of code points of a UTF-8 text.
    static std::size_t length(const std::string& text);
    // The first `count` code points of a UTF-8 text.
    static std::string prefix(const std::string& text, std::size_t count);
};

}  // namespace zelvo
