// The skinned scroll panel: the game's scroll bar on every entry into the stage, pictures that
// stay when pressed, and the lists' container wearing the same bar.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/assets/AssetsFixture.h"
#include "game/support/TouchSteps.h"
#include "game/ui/components/list/ListKit.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::test {
namespace {

namespace pc = platform::controls;
using platform::display::Image;

// Fixture whose stage measures 1100 by 724. A part counts as skinned when its current skin is an
// Image holding the very texture the registry returns for that name, so the checks compare texture
// pointers and no pixels are drawn.
class ScoreScrollPanelTest : public GeneratedArt {
protected:
    // Null when the part has no skin or the skin is not an Image, so a wrongly dressed part ends
    // as a failed comparison and not as a crash.
    static std::shared_ptr<platform::display::Texture> shownTexture(const pc::Button& part) {
        auto* image = dynamic_cast<Image*>(part.currentSkin().get());
        return image ? image->texture() : nullptr;
    }
    // The bar wears the thumb and the track of the registry.
    static void expectSkinned(pc::ScrollContainer& container) {
        // The container is validated before its bar is read, and the bar before its thumb and
        // tracks are. A failed ASSERT leaves just this helper; the calling test runs on.
        container.validate();
        const auto& bar = container.verticalScrollBar();
        ASSERT_TRUE(bar);
        bar->validate();
        ASSERT_TRUE(bar->thumb() && bar->minimumTrack() && bar->maximumTrack());
        EXPECT_EQ(shownTexture(*bar->thumb()), MainTextureUI::textureByName(MainTextureUI::SCORE_SCROLL_THUMB));
        for (auto* track : {bar->minimumTrack().get(), bar->maximumTrack().get()})
            EXPECT_EQ(shownTexture(*track), MainTextureUI::textureByName(MainTextureUI::SCORE_SCROLL_TRACK));
    }
    void play(const std::vector<TouchStep>& steps) { test::play(director.stage(), *rt, steps); }

    platform::display::Director director{*rt, 1100, 724};
};

TEST_F(ScoreScrollPanelTest, ItWearsTheSkinnedBarAfterEveryEntryAndPressingKeepsThePictures) {
    auto panel = std::make_shared<ScoreScrollPanel>();
    panel->initClass();
    panel->setSize(400, 300);
    // 1200 of content in a panel 300 high leaves 900 to scroll, which gives the track press at the
    // end something to move.
    panel->content()->addChild(std::make_shared<platform::display::Quad>(380, 1200, 0x336699));
    director.stage().addChild(panel);
    expectSkinned(*panel);
    EXPECT_EQ(panel->interactionMode(), pc::ScrollInteractionMode::TouchAndScrollBars);
    // The same panel object goes back on the stage, so the second check covers a re-entry and not
    // a fresh panel.
    panel->removeFromParent();
    director.stage().addChild(panel);
    expectSkinned(*panel);

    const auto& bar = panel->verticalScrollBar();
    auto centre = [](const platform::display::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        return platform::display::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    // The point is copied before the press, so the release lands on the same spot even if the
    // thumb moves meanwhile.
    const auto thumbAt = centre(*bar->thumb());
    play({down(thumbAt.x, thumbAt.y)});
    EXPECT_EQ(shownTexture(*bar->thumb()), MainTextureUI::textureByName(MainTextureUI::SCORE_SCROLL_THUMB));
    play({up(thumbAt.x, thumbAt.y)});
    const auto trackAt = centre(*bar->maximumTrack());
    play({down(trackAt.x, trackAt.y)});
    // Checked between down and up, while the track is still held; a skin that changes on press
    // would show here.
    EXPECT_EQ(shownTexture(*bar->maximumTrack()), MainTextureUI::textureByName(MainTextureUI::SCORE_SCROLL_TRACK));
    play({up(trackAt.x, trackAt.y)});
    EXPECT_GT(panel->verticalScrollPosition(), 0);  // the track paged down
    panel->removeFromParent(true);
}

TEST_F(ScoreScrollPanelTest, TheListsContainerWearsTheSameBarOnceOnTheStage) {
    auto list = makeList<PlainList>(rows(100), 300, 200);
    list->scrollContainer()->validate();
    // Kept for the pointer comparison at the end and not dereferenced: entering the stage must
    // replace the bar that validation made off the stage.
    auto* plain = list->scrollContainer()->verticalScrollBar().get();
    director.stage().addChild(list);
    expectSkinned(*list->scrollContainer());
    EXPECT_NE(list->scrollContainer()->verticalScrollBar().get(), plain);
    list->removeFromParent(true);
}

}  // namespace
}  // namespace zelvo::test
