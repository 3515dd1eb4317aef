// The check box and its green skins over the generated art: pictures per state, the silent
// setter, the tap that toggles and tells, hover that changes nothing, and a disposed box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "game/support/TouchSteps.h"
#include "platform/display/Director.h"
#include "platform/display/Stage.h"
#include "ui/components/checkbox/CheckBox.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "ui/components/radiobutton/RadioButtonGreen.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::test {
namespace {

using E = MainTextureUI;
using platform::display::Cursor;

struct Kind {
    const char* name;
    std::function<std::shared_ptr<CheckBox>()> make;
    TextureEntry checked, unchecked;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"CheckBox", [] { return std::make_shared<CheckBox>(); }, E::CHECKBOX_GREEN_CHECKED, E::CHECKBOX_GREEN_UNCHECKED},
        {"CheckBoxGreen", [] { return std::make_shared<CheckBoxGreen>(); }, E::CHECKBOX_GREEN_CHECKED,
         E::CHECKBOX_GREEN_UNCHECKED},
        {"RadioButtonGreen", [] { return std::make_shared<RadioButtonGreen>(); }, E::RADIOBOX_GREEN_CHECKED,
         E::RADIOBOX_GREEN_UNCHECKED},
    };
    return table;
}

class CheckBoxTest : public GeneratedArt {
protected:
    // The box at (100, 100) on the stage, its events written down.
    std::shared_ptr<CheckBox> place(const Kind& kind) {
        auto box = director.stage().addChild(kind.make());
        box->x(100);
        box->y(100);
        for (const char* name : {CheckBox::CHECK, CheckBox::UNCHECK})
            box->addEventListener(name, [this, name] { events.push_back(name); });
        return box;
    }
    void play(const std::vector<TouchStep>& steps) { test::play(director.stage(), *rt, steps); }

    platform::display::Director director{*rt, 1100, 724};
    std::vector<std::string> events;
};

TEST_F(CheckBoxTest, TheSetterSwapsThePictureSilentlyAndATapTogglesAndTells) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        events.clear();
        auto box = place(kind);
        const auto checkedTexture = E::textureByName(kind.checked), uncheckedTexture = E::textureByName(kind.unchecked);
        ASSERT_TRUE(checkedTexture && uncheckedTexture);
        EXPECT_FALSE(box->checked());
        ASSERT_TRUE(box->picture());
        EXPECT_EQ(box->picture()->texture(), uncheckedTexture);
        EXPECT_EQ(box->numChildren(), 1);

        box->checked(true);
        EXPECT_EQ(box->picture()->texture(), checkedTexture);
        const auto shown = box->picture();
        box->checked(true);  // the same value: nothing at all
        EXPECT_EQ(box->picture(), shown);
        EXPECT_TRUE(events.empty());

        // A tap on a checked box (a radio too) unchecks it; the next checks it; a press of
        // two seconds that wandered off still toggles at the release.
        play({down(110, 110), up(110, 110)});
        EXPECT_FALSE(box->checked());
        EXPECT_EQ(box->picture()->texture(), uncheckedTexture);
        play({down(110, 110), up(112, 110)});
        EXPECT_TRUE(box->checked());
        play({down(110, 110), wait(2000), move(600, 500), up(600, 500)});
        EXPECT_FALSE(box->checked());
        EXPECT_EQ(events, (std::vector<std::string>{"uncheck", "check", "uncheck"}));
        EXPECT_EQ(box->numChildren(), 1);
        box->removeFromParent(true);
    }
}

TEST_F(CheckBoxTest, HoverChangesNothingButThePointer) {
    auto box = place(kinds()[2]);
    const auto shown = box->picture();
    play({move(110, 110, true), move(115, 112, true)});
    EXPECT_EQ(director.stage().cursor(), Cursor::Hand);
    play({move(600, 600, true)});
    EXPECT_EQ(director.stage().cursor(), Cursor::Auto);
    EXPECT_EQ(box->picture(), shown);
    EXPECT_FALSE(box->checked());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, ADisposedBoxNeitherTogglesNorTells) {
    auto box = place(kinds()[0]);
    box->dispose();
    play({down(110, 110), up(110, 110)});
    EXPECT_FALSE(box->checked());
    EXPECT_TRUE(events.empty());
    box->checked(true);  // a screen mirroring a state into a freed box: no picture comes back
    EXPECT_EQ(box->picture(), nullptr);
}

}  // namespace
}  // namespace zelvo::test
