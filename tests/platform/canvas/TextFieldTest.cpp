#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"

using namespace platform::canvas;

namespace {

TextFormat format(const char* font, double size, std::uint32_t color = 0, bool bold = false) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    return f;
}

// The columns and rows of a picture that hold any ink.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Ink inkOf(const BitmapData& b, int x0 = 0, int x1 = -1) {
    Ink ink;
    if (x1 < 0) x1 = b.width();
    for (int y = 0; y < b.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if ((b.premultipliedAt(x, y) >> 24) > 24) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

}  // namespace

TEST(TextField, ErrorMessageLaysOutInThreeCentredLines) {
    // The server error window's message: 240 x 150, title font 35, white, centred, HTML.
    auto tf = std::make_shared<TextField>();
    tf->width(240);
    tf->height(150);
    TextFormat f = format(Fonts::TITLE, 35, 0xFFFFFF);
    f.align = TextAlign::Center;
    tf->setTextFormat(f);
    tf->htmlText("Oops!<br>Something<br>went wrong.");
    EXPECT_EQ(tf->text(), "Oops!\nSomething\nwent wrong.");
    ASSERT_EQ(tf->numLines(), 3);
    // Each line's first and last characters stand symmetrically about the middle of the box.
    const int firsts[] = {0, 6, 16}, lasts[] = {4, 14, 26};
    double lastTop = -1;
    for (int i = 0; i < 3; ++i) {
        auto a = tf->getCharBoundaries(firsts[i]);
        auto z = tf->getCharBoundaries(lasts[i]);
        ASSERT_TRUE(a && z) << i;
        EXPECT_NEAR((a->left() + z->right()) / 2, 120, 0.5) << "line " << i;
        EXPECT_GT(a->top(), lastTop);
        lastTop = a->top();
    }
    // The drawn ink agrees: three bands of text, each centred.
    BitmapData b = snapshot(*tf);
    Ink ink = inkOf(b);
    EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 120, 2);
    EXPECT_GE(ink.top, 2);
}

TEST(TextField, PlainTextWithMarkupShowsTheCharacters) {
    auto plain = std::make_shared<TextField>();
    plain->autoSize(AutoSize::Left);
    plain->setTextFormat(format(Fonts::ARIAL, 14));
    plain->text("Bob<b>Evil</b>");
    EXPECT_EQ(plain->text(), "Bob<b>Evil</b>");
    EXPECT_EQ(plain->length(), 14);
    EXPECT_EQ(plain->htmlText(), "Bob&lt;b&gt;Evil&lt;/b&gt;");
    EXPECT_NEAR(plain->textWidth(), measureText("Bob<b>Evil</b>", format(Fonts::ARIAL, 14)).width, 1e-6);

    // A name put into HTML text goes through escapeHtml and still shows as typed, not bold.
    auto html = std::make_shared<TextField>();
    html->autoSize(AutoSize::Left);
    html->setTextFormat(format(Fonts::ARIAL, 14));
    html->htmlText("<font color='#ff0000'>" + escapeHtml("Bob<b>Evil</b> & co") + "</font>");
    EXPECT_EQ(html->text(), "Bob<b>Evil</b> & co");
    EXPECT_NEAR(html->textWidth(), measureText("Bob<b>Evil</b> & co", format(Fonts::ARIAL, 14)).width, 1e-6);

    // Real markup does make it bold: bold Arial is wider.
    auto bold = std::make_shared<TextField>();
    bold->autoSize(AutoSize::Left);
    bold->setTextFormat(format(Fonts::ARIAL, 14));
    bold->htmlText("<b>Evil</b>");
    EXPECT_EQ(bold->text(), "Evil");
    EXPECT_GT(bold->textWidth(), measureText("Evil", format(Fonts::ARIAL, 14)).width + 0.5);
}

TEST(TextField, AutoScaleShrinksALongLabelIntoItsBox) {
    auto tf = std::make_shared<TextField>();
    tf->width(120);
    tf->height(60);
    tf->setTextFormat(format(Fonts::TITLE, 50));
    tf->text("SPINS SPINS");
    EXPECT_GT(tf->textWidth(), 116);  // too wide as it is
    EXPECT_DOUBLE_EQ(tf->fontScale(), 1);
    tf->autoScale(true);
    EXPECT_LT(tf->fontScale(), 1);
    EXPECT_LE(tf->textWidth(), 116 + 1e-6);
    EXPECT_LE(tf->textHeight(), 56 + 1e-6);
    // The largest whole size that fits: one pixel more would not.
    double size = std::round(50 * tf->fontScale());
    auto bigger = std::make_shared<TextField>();
    bigger->autoSize(AutoSize::Left);
    bigger->setTextFormat(format(Fonts::TITLE, size + 1));
    bigger->text("SPINS SPINS");
    EXPECT_TRUE(bigger->textWidth() > 116 || bigger->textHeight() > 56);
    // Text that fits is left at its size; the field's box never changes.
    tf->text("1");
    EXPECT_DOUBLE_EQ(tf->fontScale(), 1);
    EXPECT_EQ(tf->width(), 120);
}

TEST(TextField, MeasuredBoundsMatchTheDrawnPixels) {
    auto tf = std::make_shared<TextField>();
    tf->autoSize(AutoSize::Left);
    tf->setTextFormat(format(Fonts::ARIAL, 20));
    tf->text("Hello, Wide World");
    EXPECT_NEAR(tf->width(), tf->textWidth() + 2 * TextField::GUTTER, 1e-9);
    EXPECT_NEAR(tf->height(), tf->textHeight() + 2 * TextField::GUTTER, 1e-9);
    BitmapData b = snapshot(*tf);
    Ink ink = inkOf(b);
    auto first = tf->getCharBoundaries(0);
    auto last = tf->getCharBoundaries(tf->length() - 1);
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->left(), TextField::GUTTER, 1e-9);
    // The ink of "H" starts at its box (plus its side bearing) and that of "d" ends in its box.
    EXPECT_GE(ink.left, int(first->left()));
    EXPECT_LE(ink.left, int(first->left()) + 3);
    EXPECT_LE(ink.right, int(std::ceil(last->right())));
    EXPECT_GE(ink.right, int(last->right()) - 3);
    EXPECT_GE(ink.top, int(first->top()));
    EXPECT_LE(ink.bottom, int(std::ceil(first->bottom())));
    // Every character's box holds that character's ink: the comma's box has ink, the space's not.
    auto comma = tf->getCharBoundaries(5), space = tf->getCharBoundaries(6);
    ASSERT_TRUE(comma && space);
    EXPECT_GE(inkOf(b, int(comma->left()), int(std::ceil(comma->right()))).right, 0);
    EXPECT_LT(inkOf(b, int(std::ceil(space->left())) + 1, int(space->right())).right, 0);
    // The boxes tile the line: each starts where the previous ends.
    for (int i = 1; i < tf->length(); ++i)
        EXPECT_NEAR(tf->getCharBoundaries(i)->left(), tf->getCharBoundaries(i - 1)->right(), 1e-6) << i;
    EXPECT_FALSE(tf->getCharBoundaries(-1));
    EXPECT_FALSE(tf->getCharBoundaries(tf->length()));
}

TEST(TextField, FormatsAndLayoutOptionsChangeTheMeasures) {
    TextFormat base = format(Fonts::ARIAL, 16);
    auto make = [&](const TextFormat& extra, const std::string& text) {
        auto tf = std::make_shared<TextField>();
        tf->autoSize(AutoSize::Left);
        tf->setTextFormat(base.merged(extra));
        tf->text(text);
        return tf;
    };
    auto plain = make({}, "ABCDE");
    TextFormat spaced;
    spaced.letterSpacing = 3;
    EXPECT_NEAR(make(spaced, "ABCDE")->textWidth(), plain->textWidth() + 4 * 3, 0.5);  // between characters
    TextFormat bigger;
    bigger.size = 32;
    EXPECT_NEAR(make(bigger, "ABCDE")->textWidth(), plain->textWidth() * 2, 0.5);  // unhinted: linear

    auto two = make({}, "A\nB");
    TextFormat led;
    led.leading = 10;
    EXPECT_EQ(two->numLines(), 2);
    EXPECT_NEAR(make(led, "A\nB")->textHeight(), two->textHeight() + 10, 0.5);
    led.leading = -5;  // the tournament texts' tight line spacing
    EXPECT_NEAR(make(led, "A\nB")->textHeight(), two->textHeight() - 5, 0.5);
    EXPECT_EQ(make({}, "A\rB")->numLines(), 2);  // a button label's "\r" breaks the line

    // Kerning on pulls "AV" together in Liberation Sans.
    TextFormat kern;
    kern.kerning = true;
    EXPECT_LT(make(kern, "AVAVAV")->textWidth(), make({}, "AVAVAV")->textWidth() - 1);

    // Word wrap keeps every line inside the box; single-line fields ignore the breaks.
    auto wrapped = std::make_shared<TextField>();
    wrapped->width(100);
    wrapped->wordWrap(true);
    wrapped->setTextFormat(base);
    wrapped->text("Ask for friends help or collect free coins when available");
    EXPECT_GE(wrapped->numLines(), 4);
    EXPECT_LE(wrapped->textWidth(), 96 + 1e-6);
    wrapped->autoSize(AutoSize::Left);
    EXPECT_EQ(wrapped->width(), 100);
    EXPECT_NEAR(wrapped->height(), wrapped->textHeight() + 4, 1e-9);
    auto single = make({}, "A\nB");
    single->multiline(false);
    EXPECT_EQ(single->numLines(), 1);

    // Auto-size from the centre keeps the middle in place; from the right, the right edge.
    auto centred = std::make_shared<TextField>();
    centred->width(200);
    centred->x(100);
    centred->autoSize(AutoSize::Center);
    centred->text("Hi");
    EXPECT_NEAR(centred->x() + centred->width() / 2, 200, 1e-9);
    auto right = std::make_shared<TextField>();
    right->width(200);
    right->autoSize(AutoSize::Right);
    right->text("Hi");
    EXPECT_NEAR(right->x() + right->width(), 200, 1e-9);
}

TEST(TextField, AlignsHorizontallyAndVertically) {
    struct Case {
        TextAlign align;
        VerticalAlign valign;
        double centreX, centreY;  // of the text block in a 200 x 100 box
    } cases[] = {
        {TextAlign::Left, VerticalAlign::Top, -1, -1},
        {TextAlign::Center, VerticalAlign::Center, 100, 50},
        {TextAlign::Right, VerticalAlign::Bottom, -1, -1},
    };
    for (const auto& c : cases) {
        auto tf = std::make_shared<TextField>();
        tf->width(200);
        tf->height(100);
        TextFormat f = format(Fonts::ARIAL, 20);
        f.align = c.align;
        tf->setTextFormat(f);
        tf->verticalAlign(c.valign);
        tf->text("Mid");
        auto a = tf->getCharBoundaries(0), z = tf->getCharBoundaries(2);
        ASSERT_TRUE(a && z);
        if (c.align == TextAlign::Left) {
            EXPECT_NEAR(a->left(), 2, 1e-9);
        }
        if (c.align == TextAlign::Right) {
            EXPECT_NEAR(z->right(), 198, 1e-9);
        }
        if (c.valign == VerticalAlign::Top) {
            EXPECT_NEAR(a->top(), 2, 1e-9);
        }
        if (c.valign == VerticalAlign::Bottom) {
            EXPECT_NEAR(a->bottom(), 98, 0.5);
        }
        if (c.centreX > 0) {
            EXPECT_NEAR((a->left() + z->right()) / 2, c.centreX, 1e-6);
        }
        if (c.centreY > 0) {
            EXPECT_NEAR((a->top() + a->bottom()) / 2, c.centreY, 0.5);
        }
    }
}

TEST(TextField, HtmlSubsetTable) {
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
        {"&lt;b&gt; &amp; &quot;x&quot; &apos;y&apos; &#65;&#x42;", "<b> & \"x\" 'y' AB"},
        {"&bogus; & alone &#xZZ;", "&bogus; & alone &#xZZ;"},
        {"a < b > c", "a < b > c"},
        {"<p>one</p><p>two</p>three", "one\ntwo\nthree"},
        {"<center>Your best ranking:\n<font size=\"16\"><b>#3</b></font></center>", "Your best ranking:\n#3"},
        {"</b>stray <unknown x=1>kept</unknown> <b>open", "stray kept open"},
        {"<!-- note -->visible", "visible"},
        {"Final results will be<br/>announced in <font color='#c40200'><b>2 hr.</b></font>",
         "Final results will be\nannounced in 2 hr."},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHtml(c.html).text, c.text) << c.html;

    StyledText t = parseHtml("x<font color='#c40200' size='+2' face='Cherry Bomb'><b>y</b>z</font><i><u>w</u></i>", 12);
    ASSERT_EQ(t.runs.size(), 4u);
    EXPECT_FALSE(t.runs[0].format.bold);
    EXPECT_EQ(t.runs[1].format.color, 0xC40200u);
    EXPECT_EQ(t.runs[1].format.size, 14.0);
    EXPECT_EQ(t.runs[1].format.font, std::string("Cherry Bomb"));
    EXPECT_EQ(t.runs[1].format.bold, true);
    EXPECT_FALSE(t.runs[2].format.bold);
    EXPECT_EQ(t.runs[2].format.color, 0xC40200u);
    EXPECT_EQ(t.runs[3].format.italic, true);
    EXPECT_EQ(t.runs[3].format.underline, true);
    EXPECT_EQ(escapeHtml("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");

    // A format applied over HTML text wins over what the markup set for the same property.
    auto tf = std::make_shared<TextField>();
    tf->htmlText("<font color='#ff0000'>red</font>");
    TextFormat blue;
    blue.color = 0x0000FF;
    tf->setTextFormat(blue);
    BitmapData b = snapshot(*tf);
    bool anyRed = false, anyBlue = false;
    for (auto p : b.pixels()) {
        std::uint32_t s = unpremultiply(p);
        if ((s >> 24) > 200 && (s & 0xFF) > 200) anyBlue = true;
        if ((s >> 24) > 200 && ((s >> 16) & 0xFF) > 200) anyRed = true;
    }
    EXPECT_TRUE(anyBlue);
    EXPECT_FALSE(anyRed);
}

TEST(TextField, TextOutsideTheBoxIsNotDrawn) {
    auto tf = std::make_shared<TextField>();
    tf->width(30);
    tf->height(20);
    tf->setTextFormat(format(Fonts::ARIAL, 16));
    tf->text("A rather long line of text");
    BitmapData b(60, 30);
    b.draw(*tf);
    EXPECT_LE(inkOf(b).right, 30);
}

TEST(TextField, OutlandishSizesFromServerTextStayWithinBounds) {
    // HTML texts come from the server; sizes and spacings there must not break the layout.
    for (const char* html : {"<font size='99999999999'>x</font>y", "<font size='nan'>x</font>",
                             "<font size='inf'>x</font>", "<font size='-50'>x</font>",
                             "<textformat leading='1e300' letterspacing='-1e300'>a\nb</textformat>"}) {
        auto tf = std::make_shared<TextField>();
        tf->width(200);
        tf->height(40);
        tf->autoScale(true);
        tf->htmlText(html);
        EXPECT_TRUE(std::isfinite(tf->textWidth())) << html;
        EXPECT_TRUE(std::isfinite(tf->textHeight())) << html;
        BitmapData b = snapshot(*tf);
        EXPECT_EQ(b.width(), 201) << html;
    }
}
