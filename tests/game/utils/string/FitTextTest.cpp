// Server texts of 10,000 characters in text fields: fitText cuts a wrapping field's text to its
// lines (plain and HTML, fixed, shrinking and growing boxes, a count of lines), cutTextField a
// line to its width,
// and a plain field never lays out more than its box can show; normal texts stay as they are.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "game/utils/string/LongTexts.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/HtmlPrefix.h"
#include "utils/string/StringUtils.h"

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::TextFieldAutoSize;
using platform::canvas::VerticalAlign;
using zelvo::StringUtils;
using zelvo::test::longText;

namespace {

// make builds a new field for each text, because fitText changes the one it is given. maxHeight
// and maxLines go to fitText as they are; a maxLines of 0 sets no limit on the lines.
struct FieldCase {
    const char* name;
    std::function<std::shared_ptr<GpuTextField>()> make;
    double maxHeight;  // below 0: the box's height
    int maxLines = 0;
};

std::shared_ptr<GpuTextField> box(double w, double h, const char* font, double size, bool shrinks, bool html = false,
                                  TextFieldAutoSize grows = TextFieldAutoSize::None) {
    auto f = std::make_shared<GpuTextField>(w, h, "", font, size, 0xFFFFFF);
    f->hAlign(TextAlign::Center);
    f->vAlign(VerticalAlign::Top);
    f->autoScale(shrinks);
    f->isHtmlText(html);
    f->autoSize(grows);
    return f;
}

// The order matters: NormalTextsStayAsTheyAre picks its fields by their position here.
const FieldCase kFields[] = {
    {"store description (155 x 50, shrinks)", [] { return box(155, 50, "Arial", 11, true); }, -1},
    {"store name (155 x 30, title font, shrinks, leading -20)",
     [] {
         auto f = box(155, 30, platform::canvas::Fonts::TITLE, 16, true);
         f->leading(-20);
         return f;
     },
     -1, 1},
    {"chakra description (282 x 187)", [] { return box(282, 187, "Arial", 15, false); }, -1},
    {"one line (200 x 20)", [] { return box(200, 20, "Arial", 14, false); }, -1},
    {"rules (HTML, 400 wide, grows down)",
     [] { return box(400, 10, "Arial", 15, false, true, TextFieldAutoSize::Vertical); }, 463},
    {"notice (HTML, 600 wide, grows down)",
     [] { return box(600, 10, "Arial", 15, false, true, TextFieldAutoSize::Vertical); }, 465},
};

struct TextCase {
    const char* name;
    std::string text;
};

// The lengths are bytes, not characters: "Ålesund ✓ " takes 13 bytes for 10 characters, so that
// text has about 7,700 of them. The cut at 10,000 can also fall inside a character or a tag.
const TextCase kTexts[] = {
    {"words", longText(10000)},
    {"one word", std::string(10000, 'W')},
    {"lines", longText(10000, "Row\n")},
    {"letters of two to three bytes", longText(10000, "Ålesund ✓")},
    {"markup and entities", longText(10000, "<b>Win</b> &amp; <font color=\"#ff0000\">more</font><br>")},
};

// The room the laid-out text takes, as fitText measures it.
bool within(const GpuTextField& field, double maxHeight) {
    const auto& laid = field.nativeField();
    const int lines = laid.numLines();
    // A single line passes whatever its height, since nothing shorter could be shown. With more
    // lines, the last may stand out by up to half the average line height: 4 lines of 72 pixels in
    // all have 9 pixels to spare.
    if (lines <= 1) return true;
    const double h = laid.textHeight();
    return h + 2 * platform::canvas::TextField::GUTTER <= maxHeight + h / lines / 2;
}

}  // namespace

// Runs each text through each field, so markup also reaches the plain fields and plain text the
// HTML ones. The three checks at the end differ because a field is bounded by its count of lines,
// by its shrinking or by its height.
TEST(FitText, TenThousandCharactersAreCutToTheLinesOfEveryKindOfField) {
    for (const auto& fieldCase : kFields) {
        for (const auto& textCase : kTexts) {
            const std::string what = std::string(fieldCase.name) + ", " + textCase.name;
            auto field = fieldCase.make();
            const double room = fieldCase.maxHeight < 0 ? field->height() : fieldCase.maxHeight;
            // Noted before the call: fitText may not leave the field with another shrinking flag
            // or font size.
            const bool shrinks = field->autoScale();
            const double size = field->fontSize();
            StringUtils::fitText(field.get(), textCase.text, fieldCase.maxHeight, "...", fieldCase.maxLines);
            const std::string& shown = field->text();
            ASSERT_GE(shown.size(), 3u) << what;
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << what;
            EXPECT_LT(field->nativeField().length(), 3000) << what;
            EXPECT_EQ(field->autoScale(), shrinks) << what;
            EXPECT_EQ(field->fontSize(), size) << what;
            // What is kept is the text's beginning.
            const std::string kept = shown.substr(0, shown.size() - 3);
            // Compared byte by byte with the source, so in HTML fields too the kept part must be
            // an unchanged beginning of the markup, with no closing tags added.
            EXPECT_EQ(textCase.text.compare(0, kept.size(), kept), 0) << what;
            if (fieldCase.maxLines > 0) {
                // As many lines at its own size, which it needs no shrinking for.
                EXPECT_LE(field->nativeField().numLines(), fieldCase.maxLines) << what;
                EXPECT_EQ(field->nativeField().fontScale(), 1) << what;
            } else if (shrinks) {
                // At half its size the cut text fits; the field shrinks it no further than that.
                EXPECT_GE(field->nativeField().fontScale(), 0.5 - 1e-9) << what;
            } else {
                EXPECT_TRUE(within(*field, room)) << what << ": " << field->nativeField().numLines() << " lines";
            }
            // A field may have no picture. Where there is one, a pixel is allowed for rounding,
            // and a field that grew is measured by its own height if that exceeds the room.
            if (const auto picture = field->texture()) {
                EXPECT_LE(picture->width(), std::ceil(field->width()) + 1) << what;
                EXPECT_LE(picture->height(), std::ceil(std::max(room, field->height())) + 1) << what;
            }
        }
    }
}

TEST(FitText, NormalTextsStayAsTheyAre) {
    // Each number is a position in kFields, so a field inserted there in the middle would pair
    // these texts with the wrong boxes.
    const std::pair<int, std::string> normal[] = {
        {0, "Luck for a day"},
        {1, "Lucky"},
        {2, "Opens the way to the heart of the game and gives wisdom."},
        {3, "Ann Smith"},
        {4, "<p>Spin as often as you can.</p><p>The <b>best</b> score wins &amp; takes the jackpot.</p>"},
        {5, "<b>New:</b> double jackpots this week!"},
    };
    for (const auto& [index, text] : normal) {
        auto field = kFields[index].make();
        StringUtils::fitText(field.get(), text, kFields[index].maxHeight, "...", kFields[index].maxLines);
        EXPECT_EQ(field->text(), text) << kFields[index].name;
    }
    // Without a field the call does nothing.
    StringUtils::fitText(nullptr, "Ann");
}

// Tags count as nothing and a known entity as one character, so a prefix never ends inside either
// of them.
TEST(FitText, HtmlBeginningsCountTheCharactersShown) {
    const std::string html = "<b>Win</b> &amp; <font color=\"#ff0000\">more</font>";
    EXPECT_EQ(platform::canvas::htmlLength(html), 10u);  // "Win & more"
    EXPECT_EQ(platform::canvas::htmlPrefix(html, 3), "<b>Win</b>");  // tags after the last character stay
    // "Win &" is 5 characters. The next one is a space, so the font tag behind it is not taken
    // along.
    EXPECT_EQ(platform::canvas::htmlPrefix(html, 5), "<b>Win</b> &amp;");
    EXPECT_EQ(platform::canvas::htmlPrefix(html, 10), html);
    EXPECT_EQ(platform::canvas::htmlPrefix(html, 100), html);
    // A "<" that opens no tag and an entity that is not known count as ordinary characters. The
    // whole text has 6 up to the "&", 9 for "&unknown;", a space and the tick: 17.
    EXPECT_EQ(platform::canvas::htmlPrefix("a < b &unknown; ✓", 5), "a < b");
    EXPECT_EQ(platform::canvas::htmlLength("a < b &unknown; ✓"), 17u);
}

TEST(FitText, ANameOfTenThousandCharactersIsCutToItsWidth) {
    // One text has spaces to break at and the other none, so the cut may not depend on word ends.
    for (const auto& text : {longText(10000), std::string(10000, 'W')}) {
        auto field = std::make_shared<GpuTextField>(300, 30, text, "Arial", 14, 0xFFFFFF, true);
        StringUtils::cutTextField(field.get(), 200);
        EXPECT_LE(field->width(), 200);
        EXPECT_LT(field->nativeField().length(), 200);
        EXPECT_EQ(field->text().substr(field->text().size() - 3), "...");
    }
}

// The field lays out only a beginning of a long text but has to place it exactly as the whole text
// would be placed, while text() still returns everything.
TEST(FitText, AFixedBoxLaysOutOnlyWhatItCanShow) {
    const std::string text = longText(10000);
    for (const auto& [w, h, size] : {std::tuple{100.0, 20.0, 12.0}, std::tuple{282.0, 187.0, 15.0}, std::tuple{680.0, 100.0, 30.0}}) {
        auto full = std::make_shared<GpuTextField>(w, h, text, "Arial", size, 0xFFFFFF);
        full->vAlign(VerticalAlign::Top);
        const auto& laid = full->nativeField();
        EXPECT_LT(laid.length(), 10000) << w << " x " << h;
        EXPECT_EQ(full->text(), text) << "the field keeps the whole text";
        // The lines the box shows are those of the whole text.
        auto first = std::make_shared<GpuTextField>(w, h, text.substr(0, 400), "Arial", size, 0xFFFFFF);
        first->vAlign(VerticalAlign::Top);
        // Stops at 300 of the reference field's 400 characters, so that the end of the shorter
        // text, where lines could break differently, is not compared.
        for (int i = 0; i < std::min(laid.length(), 300); ++i) {
            const auto a = laid.getCharBoundaries(i), b = first->nativeField().getCharBoundaries(i);
            ASSERT_TRUE(a && b);
            // Characters that start below the box are not shown, so their places do not matter.
            if (b->top() > h) break;
            EXPECT_EQ(a->left(), b->left()) << i;
            EXPECT_EQ(a->top(), b->top()) << i;
        }
    }
    // A short text, and one in a box that shrinks its font, are laid out whole.
    auto shrinking = std::make_shared<GpuTextField>(100, 20, longText(3000), "Arial", 12, 0xFFFFFF);
    shrinking->autoScale(true);
    // The font scale depends on the whole text, so a shrinking field cannot leave any of it out.
    EXPECT_EQ(shrinking->nativeField().length(), 3000);
    auto normal = std::make_shared<GpuTextField>(100, 20, "Lucky", "Arial", 12, 0xFFFFFF);
    EXPECT_EQ(normal->nativeField().length(), 5);
}
