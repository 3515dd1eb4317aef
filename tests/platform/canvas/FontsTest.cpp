#include <gtest/gtest.h>

#include "platform/canvas/Fonts.h"

using platform::canvas::Fonts;

// The families the client asks for resolve to the project's font files, whatever else the
// machine has installed.
TEST(Fonts, FamiliesResolveToTheBoundFiles) {
    struct Case {
        const char* family;
        bool bold, italic;
        const char* file;
    } cases[] = {
        {"Arial", false, false, "LiberationSans-Regular.ttf"},
        {"Arial", true, false, "LiberationSans-Bold.ttf"},
        {"Arial", false, true, "LiberationSans-Italic.ttf"},
        {"Arial", true, true, "LiberationSans-BoldItalic.ttf"},
        {"arial", false, false, "LiberationSans-Regular.ttf"},
        {Fonts::TITLE, false, false, "CherryBomb-Regular.otf"},
        {"sans-serif", false, false, "LiberationSans-Regular.ttf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fonts::fileFor(c.family, c.bold, c.italic), c.file)
            << c.family << (c.bold ? " bold" : "") << (c.italic ? " italic" : "");
}
