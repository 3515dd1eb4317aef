// Long server texts in the fields of a view: a text of 10,000 characters and what every text
// field of a display tree may then hold, lay out and draw.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/TextField.h"
#include "platform/display/DisplayObjectContainer.h"

namespace zelvo::test {

// `word` and a space over and over, `length` characters in all.
inline std::string longText(std::size_t length, const std::string& word = "Lucky") {
    std::string text;
    while (text.size() < length) text += word + " ";
    return text.substr(0, length);
}

// Every text field under `root`, deepest last.
inline void collectTextFields(const platform::display::DisplayObject& root,
                              std::vector<std::shared_ptr<platform::canvas::GpuTextField>>& out) {
    const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&root);
    if (!container) return;
    for (const auto& child : container->children()) {
        if (auto field = std::dynamic_pointer_cast<platform::canvas::GpuTextField>(child)) out.push_back(field);
        if (child) collectTextFields(*child, out);
    }
}

// Every text field under `root` lays out at most `most` characters, draws a picture no larger
// than its box (and its shadows), and shows its text within its box's lines (a line at least
// half inside counts), or within `tallest` pixels when it grows downwards with its text.
inline void expectTextsBounded(const platform::display::DisplayObject& root, const std::string& what,
                               int most = 2000, double tallest = 500) {
    using platform::canvas::TextFieldAutoSize;
    std::vector<std::shared_ptr<platform::canvas::GpuTextField>> fields;
    collectTextFields(root, fields);
    ASSERT_FALSE(fields.empty()) << what;
    for (const auto& field : fields) {
        const auto& laid = field->nativeField();
        const std::string at = what + ": field \"" + field->text().substr(0, 40) + "\"";
        EXPECT_LE(laid.length(), most) << at;
        if (const auto picture = field->texture()) {
            // Shadows and glows drawn into the picture stand a little outside the box.
            const double spare = field->nativeFilters().empty() ? 1 : 32;
            EXPECT_LE(picture->width(), std::ceil(field->width()) + spare) << at;
            EXPECT_LE(picture->height(), std::ceil(field->height()) + spare) << at;
        }
        const bool downwards = field->autoSize() == TextFieldAutoSize::Vertical ||
                               field->autoSize() == TextFieldAutoSize::BothDirections;
        const int lines = laid.numLines();
        const double height = laid.textHeight() + 2 * platform::canvas::TextField::GUTTER;
        if (downwards) {
            EXPECT_LE(height, tallest + 1e-6) << at;
        } else if (lines > 1 && !field->autoScale()) {
            EXPECT_LE(height, field->height() + laid.textHeight() / lines / 2) << at;
        }
        EXPECT_LE(field->width(), 1100) << at;
    }
}

}  // namespace zelvo::test
