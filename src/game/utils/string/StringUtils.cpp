#include "utils/string/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/HtmlPrefix.h"

namespace zelvo {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t StringUtils::length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string StringUtils::prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string StringUtils::cutString(const std::string& value, int symbols, const std::string& moreText) {
    if (symbols < 0) symbols = 0;
    const auto limit = static_cast<std::size_t>(symbols);
    const std::size_t more = length(moreText);
    if (limit < more) return prefix(value, limit);
    const std::size_t keep = limit - more;
    if (length(value) <= keep) return value;
    return prefix(value, keep) + moreText;
}

std::string StringUtils::plainNumber(double num) {
    if (!std::isfinite(num)) return "0";
    if (num == 0) return "0";
    char buf[64];
    // Plain notation keeps large whole amounts free of exponents ("1000000", not "1e+06").
    auto [end, error] = std::to_chars(buf, buf + sizeof buf, num, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buf, end);
}

std::string StringUtils::numberDelimiter(double num, const std::string& delimiter, int numCharGroup,
                                         int decimalPrecision) {
    if (!std::isfinite(num)) num = 0;
    const bool negative = num < 0;
    const double magnitude = std::fabs(num);
    const int places = decimalPrecision > 0 ? std::min(decimalPrecision, 15) : 0;

    std::string whole;
    std::string fraction;
    char buf[400];
    if (places > 0) {
        // Round once over the whole value, so that 1.999 to two places is 2.00 (the carry reaches
        // the whole part).
        std::snprintf(buf, sizeof buf, "%.*f", places, magnitude);
        std::string text = buf;
        auto dot = text.find('.');
        whole = text.substr(0, dot);
        fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    } else {
        std::snprintf(buf, sizeof buf, "%.0f", std::floor(magnitude));
        whole = buf;
    }

    std::string grouped;
    if (numCharGroup > 0) {
        const auto group = static_cast<std::size_t>(numCharGroup);
        const std::size_t n = whole.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % group == 0) grouped += delimiter;
            grouped += whole[i];
        }
    } else {
        grouped = whole;
    }
    std::string text = negative ? "-" + grouped : grouped;
    if (places > 0) text += "." + fraction;
    return text;
}

void StringUtils::cutTextField(platform::canvas::GpuTextField* field, double maxSize, const std::string& moreText) {
    if (field == nullptr) return;
    // No glyph is narrower than a fifth of the font size, so no more characters than that can
    // fit: a longer text (a server's 10,000-character name) is cut to that before it is laid out.
    const double narrowest = std::max(1.0, field->fontSize() / 5);
    const auto most = static_cast<std::size_t>(std::max(0.0, maxSize) / narrowest) + 1;
    const bool tooLong = length(field->text()) > most;
    if (tooLong) field->text(prefix(field->text(), most));
    field->autoSize(platform::canvas::TextFieldAutoSize::BothDirections);
    if (!tooLong && field->width() <= maxSize) return;
    // Measured as the field lays the text out (its font, size, bold, italic, spacing), so the
    // cut text with `moreText` fits the width. The widths grow with the kept length: search it.
    const std::string full = field->text();
    auto fits = [&](std::size_t keep) {
        field->text(prefix(full, keep) + moreText);
        return field->width() <= maxSize;
    };
    std::size_t low = 0;                    // the longest length known to fit (or 0)
    std::size_t high = length(full);        // the whole text does not fit
    while (high - low > 1) {
        std::size_t mid = low + (high - low) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid;
        }
    }
    field->text(prefix(full, low) + moreText);
}

void StringUtils::fitText(platform::canvas::GpuTextField* field, const std::string& text, double maxHeight,
                          const std::string& moreText, int maxLines) {
    using platform::canvas::TextField;
    if (field == nullptr) return;
    if (maxHeight < 0) maxHeight = field->height();
    const bool html = field->isHtmlText();
    // Characters shown (an HTML entity is one, a tag none) and the text's first ones, in its form.
    auto count = [&](const std::string& t) { return html ? platform::canvas::htmlLength(t) : length(t); };
    auto first = [&](const std::string& t, std::size_t n) {
        return html ? platform::canvas::htmlPrefix(t, n) : prefix(t, n);
    };
    // A shrinking font is measured at half its size, the least it goes to here.
    const auto sizing = field->autoSize();
    const bool shrinks = field->autoScale() && sizing == platform::canvas::TextFieldAutoSize::None && maxLines <= 0;
    const bool counted = maxLines > 0 && field->autoScale();
    const bool grows = sizing == platform::canvas::TextFieldAutoSize::Vertical ||
                       sizing == platform::canvas::TextFieldAutoSize::BothDirections;
    const double size = field->fontSize();
    const double least = shrinks ? std::ceil(size / 2) : size;  // the font shrinks by whole pixels
    // No glyph is narrower than a fifth of the font size, nor a line lower than 0.8 of it: what
    // the width and the height hold at most.
    const double em = std::max(1.0, least);
    const double perLine = std::floor(std::max(0.0, field->width()) / std::max(0.5, em / 5)) + 2;
    double lines = std::floor(std::max(0.0, maxHeight) / std::max(0.5, em * 0.8)) + 2;
    if (maxLines > 0) lines = std::min(lines, double(maxLines) + 1);
    const auto most = static_cast<std::size_t>(std::min(perLine * lines, 1e6));
    if (shrinks || counted) field->autoScale(false);
    if (shrinks) field->fontSize(least);
    auto fits = [&] {
        const TextField& laid = field->nativeField();
        const double height = laid.textHeight() + 2 * TextField::GUTTER;
        const int shown = laid.numLines();
        // A shrinking font must fit wholly at half its size, as the field then shrinks it (one
        // line always counts: a box lower than that is left to the shrinking, as before).
        if (shrinks)
            return (shown <= 1 || height <= maxHeight + 1e-6) &&
                   laid.textWidth() + 2 * TextField::GUTTER <= field->width() + 1e-6;
        if (shown <= 1) return true;
        if (maxLines > 0 && shown > maxLines) return false;
        // A field that grows downwards shows every line whole; a box shows a line half inside.
        if (grows) return height <= maxHeight + 1e-6;
        return height <= maxHeight + laid.textHeight() / shown / 2;
    };
    // Most texts have glyphs of half the font size and more: a quarter of the most that could fit
    // is laid out first, and the whole bound only when that quarter fits.
    std::string full = first(text, most / 4);
    bool tooLong = full.size() < text.size();
    bool overflows = false;
    if (tooLong) {
        field->text(full);
        overflows = !fits();
        if (!overflows) {
            full = first(text, most);
            tooLong = full.size() < text.size();
        }
    }
    if (!overflows) {
        field->text(tooLong ? full + moreText : full);
        overflows = !fits();
    }
    if (overflows) {
        auto keeps = [&](std::size_t n) {
            field->text(first(full, n) + moreText);
            return fits();
        };
        std::size_t low = 0;             // the longest length known to fit (or 0)
        std::size_t high = count(full);  // the whole (cut) text does not fit
        // The length that fits is about in proportion to the height the whole text took: bracket
        // it from there, so that most layouts are of about that length, not of the whole.
        const double took = field->nativeField().textHeight() + 2 * TextField::GUTTER;
        if (high > 2 && took > 0) {
            std::size_t guess = std::clamp<std::size_t>(static_cast<std::size_t>(double(high) * maxHeight / took), 1, high - 1);
            std::size_t step = std::max<std::size_t>(1, guess / 8);
            if (keeps(guess)) {
                low = guess;
                while (low + step < high && keeps(low + step)) {
                    low += step;
                    step *= 2;
                }
                high = std::min(high, low + step);
            } else {
                high = guess;
                while (high > step && !keeps(high - step)) {
                    high -= step;
                    step *= 2;
                }
                if (high > step) low = high - step;
            }
        }
        while (high - low > 1) {
            const std::size_t mid = low + (high - low) / 2;
            if (keeps(mid)) {
                low = mid;
            } else {
                high = mid;
            }
        }
        field->text(first(full, low) + moreText);
    }
    if (shrinks) field->fontSize(size);
    if (shrinks || counted) field->autoScale(true);
}

}  // namespace zelvo
