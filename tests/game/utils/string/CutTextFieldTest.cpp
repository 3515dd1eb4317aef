/*
 * Checks that cutTextField leaves a fitting name whole and otherwise keeps the longest beginning
 * that fits together with the appended text, judged by the field's width after auto-sizing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "utils/string/StringUtils.h"

using zelvo::StringUtils;
using platform::canvas::GpuTextField;
using platform::canvas::TextFieldAutoSize;

namespace {
std::shared_ptr<GpuTextField> nameField(const std::string& text) {
    return std::make_shared<GpuTextField>(300, 30, text, "Arial", 14, 0xFFFFFF, true);
}
}  // namespace

TEST(CutTextField, AFieldThatFitsIsOnlyAutoSized) {
    auto field = nameField("Ann");
    StringUtils::cutTextField(field.get(), 200);
    EXPECT_EQ(field->autoSize(), TextFieldAutoSize::BothDirections);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_LE(field->width(), 200);
    // A null field is accepted and ignored.
    StringUtils::cutTextField(nullptr, 200);
}

TEST(CutTextField, ALongNameIsCutToTheLongestBeginningThatFits) {
    for (double maxSize : {90.0, 130.0, 200.0}) {
        const std::string name = "Maximiliana Worthington-Smythe of Ålesund";
        auto field = nameField(name);
        StringUtils::cutTextField(field.get(), maxSize);
        const std::string cut = field->text();
        // Guards the substr calls below, whose start would wrap around for a shorter text.
        ASSERT_GE(cut.size(), 3u);
        EXPECT_EQ(cut.substr(cut.size() - 3), "...") << maxSize;
        EXPECT_LE(field->width(), maxSize) << cut;
        const std::string kept = cut.substr(0, cut.size() - 3);
        // rfind from position 0 finds the text only at the very start, so this is a prefix test.
        EXPECT_EQ(name.rfind(kept, 0), 0u) << cut;
        // One more character would not fit.
        field->text(StringUtils::prefix(name, StringUtils::length(kept) + 1) + "...");
        EXPECT_GT(field->width(), maxSize) << cut;
    }
}

// Five pixels hold no letter at all, so the name goes completely and the appended text stays,
// whatever its own width.
TEST(CutTextField, NothingFitsLeavesTheMoreText) {
    auto field = nameField("WWWWWWWW");
    StringUtils::cutTextField(field.get(), 5, "…");
    EXPECT_EQ(field->text(), "…");
}
