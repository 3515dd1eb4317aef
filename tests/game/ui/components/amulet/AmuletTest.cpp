// The amulet picture: what shows for each record and size, taps and their popups, the hover
// growth about the centre, and an animation that comes after the amulet is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "game/ui/components/amulet/AmuletFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "platform/display/Quad.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/images/TouchImage.h"

namespace zelvo {
namespace {

using test::animationLink;
using test::stillLink;

// Each test puts amulets on the director's stage at (100, 100), which is also where tap() presses
// by default. Tests that tap several amulets in turn take the earlier ones off first, so that a
// press can reach only the one under test.
class AmuletPicture : public test::AmuletFixture {
protected:
    // Size and place are set before init() because init() reads the size: one set later has no
    // effect, as a test below pins. The record may be null, which gives an amulet with nothing to
    // show.
    std::shared_ptr<Amulet> make(const std::shared_ptr<IAmulet>& record, const std::string& size = Amulet::SIZE_SMALL) {
        auto a = std::make_shared<Amulet>();
        a->size(size);
        a->x(100);
        a->y(100);
        director.stage().addChild(a);
        a->init(record);
        return a;
    }
    // Press and release fall on the same point with no time between them, so the gesture is a
    // plain tap. The point is in stage coordinates, not the amulet's own.
    void tap(double x = 100, double y = 100) {
        director.stage().pointerDown(x, y);
        director.stage().pointerUp(x, y);
    }
    // The one open popup's data, or a text naming what is open.
    std::string opened() {
        // Calling this also closes everything that is open, so it can be asked once per tap; a
        // second call would say "none". The reference follows the live list, so the data must be
        // read before the closing loop below.
        const auto& open = popups()->windows();
        if (open.empty()) return "none";
        // The two known popups are looked up by name in the controller, while the data comes from
        // the window opened last. With one popup open, as here, both speak of the same window.
        std::string kind = popups()->checkExist(PopupWindowsController::STORES) ? "STORES"
                           : popups()->checkExist(PopupWindowsController::SCORES) ? "SCORES" : "other";
        auto model = std::dynamic_pointer_cast<BaseWindowModel>(open.back()->model());
        const std::any data = model ? model->getViewDataObject() : std::any{};
        // The pointer form of any_cast gives null instead of throwing when the data is missing or
        // of another type. So the text ends in the JSON, in " ?" for data that is not Json, or in
        // nothing when there is no data: a store opened for amulet 7 reads STORES
        // {"clickAmuletId":7}.
        const auto* json = std::any_cast<Json>(&data);
        std::string out = kind + (json ? " " + json->dump() : std::string(data.has_value() ? " ?" : ""));
        while (!popups()->windows().empty()) popups()->dellPopub(popups()->windows().back());
        return out;
    }
};

// Every case makes its own amulet, waits as long as its kind of picture needs, and removes it
// before the next one is made.
TEST_F(AmuletPicture, WhatShowsForEachRecordAndSize) {
    enum class Shows { Nothing, Still, Clip };
    struct Case {
        const char* name;
        Json record;
        std::string size;
        Shows shows;
        // The small, middle and big boxes are 28, 38 and 78 px, hence -14, -19 and -39. Zero
        // stands for a size that has no box, and it also fills the field in the cases that show
        // nothing.
        double at;  // where the picture stands: minus half the box
    } cases[] = {
        {"still small", still(), "small", Shows::Still, -14},
        {"still middle", still(), "middle", Shows::Still, -19},
        {"still big", still(), "big", Shows::Still, -39},
        {"still of another size", still(), "huge", Shows::Still, 0},
        {"animated small", animated(), "small", Shows::Clip, -14},
        {"animated big", animated(), "big", Shows::Clip, -39},
        {"only a big animation shown small", Json{{"id", 3}, {"small_image", stillLink("small")}, {"big_animations", animationLink("big")}},
         "small", Shows::Nothing, 0},
        {"an animation link without .amb", Json{{"id", 4}, {"small_image", stillLink("small")}, {"small_animations", test::kRes + "sng/wheel.png"}},
         "small", Shows::Nothing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the amulet exists, since init() may ask for pictures at once; the cases
        // that show nothing compare against it at the end.
        const int fetchesBefore = fetcher.totalFetches();
        auto a = make(amulet(c.record), c.size);
        if (c.shows == Shows::Still) {
            ASSERT_TRUE(a->imageAmulet());
            EXPECT_FALSE(a->clip());
            // With the unknown size only the presence and the place of the picture are checked:
            // there is no wait for its load, and no box to compare a width with.
            if (c.at != 0) {
                ASSERT_TRUE(load([&] { return a->imageAmulet()->externalImage()->image() != nullptr; }));
            }
            EXPECT_EQ(a->imageAmulet()->x(), c.at);
            EXPECT_EQ(a->imageAmulet()->y(), c.at);
            if (c.at != 0) {
                EXPECT_EQ(a->imageAmulet()->width(), -2 * c.at);
            }
        } else if (c.shows == Shows::Clip) {
            // Asked straight after init(), before the clip has come, so it also shows that no
            // still picture fills in while the animation loads.
            EXPECT_FALSE(a->imageAmulet()) << "an animated amulet is never shown still";
            ASSERT_TRUE(load([&] { return a->clip() != nullptr; }));
            EXPECT_EQ(a->clip()->x(), c.at);
            EXPECT_EQ(a->clip()->numFrames(), 2);
            // The test animation's canvas is 2 px narrower than the box: 2 * 14 - 2 = 26 for small
            // and 2 * 39 - 2 = 76 for big. The clip keeps that width and is not stretched to the
            // box.
            EXPECT_EQ(a->clip()->width(), -2 * c.at - 2) << "the animation's canvas";
            EXPECT_TRUE(director.juggler().contains(a->clip()));
            EXPECT_TRUE(a->clip()->loop());
        } else {
            // Time passes and posted work runs first, so that a load started by mistake would show
            // up in the checks below.
            rt.advance(300);
            rt.runPosted();
            EXPECT_FALSE(a->imageAmulet());
            EXPECT_FALSE(a->clip());
            EXPECT_EQ(a->numChildren(), 0);
            EXPECT_EQ(fetcher.totalFetches(), fetchesBefore) << "nothing is loaded";
        }
        a->removeFromParent(true);
    }
}

TEST_F(AmuletPicture, ASizeSetAfterInitChangesNothingAndDisposalTakesTheClipOffTheClock) {
    auto a = make(amulet(still()));
    // Had the new size been taken up, the link would be the big one and the picture would stand at
    // -39 instead of -14.
    a->size(Amulet::SIZE_BIG);
    ASSERT_TRUE(load([&] { return a->imageAmulet()->externalImage()->image() != nullptr; }));
    EXPECT_EQ(a->imageAmulet()->externalImage()->externalUrl(), stillLink("small"));
    EXPECT_EQ(a->imageAmulet()->x(), -14);

    auto moving = make(amulet(animated()));
    ASSERT_TRUE(load([&] { return moving->clip() != nullptr; }));
    // Taken before dispose(), so that the clip itself can still be asked about its state once the
    // amulet no longer holds it as a child.
    auto clip = moving->clip();
    const int first = clip->currentFrame();
    // The clip may have been made at any moment of the load's 200 ms, so where its first frame
    // change falls among the screen's frames varies: it comes within a second.
    bool moved = false;
    // The clip is looked at after every single frame. It has only two pictures and loops, so one
    // look at the end could find it back on the first and miss that it moved.
    for (int i = 0; i < 48 && !moved; ++i) {
        frames(1);
        moved = clip->currentFrame() != first;
    }
    EXPECT_TRUE(moved) << "the clip plays at the file's rate";
    moving->dispose();
    EXPECT_FALSE(director.juggler().contains(clip));
    EXPECT_TRUE(clip->disposed());
    EXPECT_EQ(moving->numChildren(), 0);
}

TEST_F(AmuletPicture, AnAnimationThatArrivesAfterDisposalAddsNothing) {
    // The hold has to be in place before init() asks for the link; otherwise the animation could
    // arrive while the amulet is still alive.
    fetcher.hold(animationLink("small"));
    // The number of objects on the juggler before the amulet is made. The same number at the end
    // means that no clip was left playing without an owner.
    const int onClock = director.juggler().numObjects();
    auto a = make(amulet(animated()));
    rt.advance(50);
    a->dispose();
    fetcher.release(animationLink("small"));
    // The released answer gets every chance to do harm: the clock moves on, posted work runs, and
    // then a wait that never succeeds runs out its 300 ms.
    rt.advance(500);
    rt.runPosted();
    rt.waitFor([] { return false; }, 300);  // lets any decode come back
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_FALSE(a->clip());
    EXPECT_EQ(director.juggler().numObjects(), onClock);
}

TEST_F(AmuletPicture, TapsOpenTheStoreOrTheLeaderboardUnlessACallbackTakesThem) {
    struct Case {
        int type;
        std::string opens;
    } cases[] = {{1, "STORES {\"clickAmuletId\":7}"}, {2, "STORES {\"clickAmuletId\":7}"}, {3, "SCORES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto a = make(amulet(still(7, c.type)));
        ASSERT_TRUE(load([&] { return a->imageAmulet()->externalImage()->image() != nullptr; }));
        // Cleared after the load, so that the list holds only what the tap itself plays.
        sounds.clear();
        tap();
        EXPECT_EQ(sounds, std::vector<std::string>{Amulet::PRESS_SOUND});
        EXPECT_EQ(opened(), c.opens);
        a->removeFromParent(true);
    }

    // The list is shared and captured by value, so the callbacks, which live as long as their
    // amulets, never point at a dead local.
    auto called = std::make_shared<std::vector<std::shared_ptr<IAmulet>>>();
    auto record = amulet(still(8, 1));
    auto a = make(record);
    a->touchCallback([called](const std::shared_ptr<IAmulet>& got) { called->push_back(got); });
    ASSERT_TRUE(load([&] { return a->imageAmulet()->externalImage()->image() != nullptr; }));
    sounds.clear();
    tap();
    EXPECT_EQ(sounds, std::vector<std::string>{Amulet::PRESS_SOUND});
    ASSERT_EQ(called->size(), 1u);
    // Shared pointers compare by address, so the callback must get the very record the amulet was
    // made with, not an equal copy.
    EXPECT_EQ(called->front(), record);
    EXPECT_EQ(opened(), "none");
    a->removeFromParent(true);

    // Without an amulet (a quad stands in for a picture to tap) the callback gets none.
    auto empty = make(nullptr);
    // The quad covers stage x 90 to 110 and y 100 to 120, so a tap at (95, 105) lands on it.
    empty->addChild(std::make_shared<platform::display::Quad>(20, 20))->x(-10);
    tap(95, 105);
    ASSERT_EQ(called->size(), 1u) << "the callback was set on another amulet";
    empty->touchCallback([called](const std::shared_ptr<IAmulet>& got) { called->push_back(got); });
    tap(95, 105);
    ASSERT_EQ(called->size(), 2u);
    EXPECT_EQ(called->back(), nullptr);
    // Both taps on the empty amulet are covered here, the one before its callback was set and the
    // one after: neither opened a popup.
    EXPECT_EQ(opened(), "none");

    // An untouchable amulet reacts to nothing.
    auto quiet = make(amulet(still(9, 1)));
    quiet->touchable(false);
    ASSERT_TRUE(load([&] { return quiet->imageAmulet()->externalImage()->image() != nullptr; }));
    // The quad lies over (100, 100) too and its amulet still has a callback, so it must go before
    // the tap; what is then left at that point is the untouchable amulet.
    empty->removeFromParent(true);
    sounds.clear();
    tap();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(opened(), "none");
}

TEST_F(AmuletPicture, HoverPlaysTheOverSoundAndGrowsAboutTheCentreAndAnEarlyEndScalesBackFromThere) {
    auto a = make(amulet(still()), Amulet::SIZE_MIDDLE);
    ASSERT_TRUE(load([&] { return a->imageAmulet()->externalImage()->image() != nullptr; }));
    auto picture = a->imageAmulet();
    sounds.clear();
    director.stage().pointerMove(100, 100, 0, true);
    EXPECT_EQ(sounds, std::vector<std::string>{"generic_btn_08_over"});
    EXPECT_TRUE(a->rolledOver());
    // Three frames are enough for the growth to end. The 38 px picture becomes 41.8 px wide and
    // moves from -19 to -20.9, which keeps its middle on the amulet's origin.
    frames(3);
    EXPECT_NEAR(picture->scaleX(), 1.1, 1e-9);
    EXPECT_NEAR(picture->x(), -19 * 1.1, 1e-6) << "grown about the amulet's origin";
    EXPECT_NEAR(picture->y(), -19 * 1.1, 1e-6);
    director.stage().pointerMove(400, 400, 0, true);
    EXPECT_FALSE(a->rolledOver());
    frames(3);
    EXPECT_NEAR(picture->scaleX(), 1, 1e-9);
    EXPECT_NEAR(picture->x(), -19, 1e-6);

    director.stage().pointerMove(100, 100, 0, true);
    frames(1);
    // One frame stops the growth part of the way, strictly between 1 and 1.1, so that the pointer
    // leaves during the growth and not after it.
    const double reached = picture->scaleX();
    EXPECT_GT(reached, 1.0);
    EXPECT_LT(reached, 1.1);
    director.stage().pointerMove(400, 400, 0, true);
    frames(1);
    EXPECT_LT(picture->scaleX(), reached) << "the way back starts where the growth got to";
    EXPECT_GT(picture->scaleX(), 1.0);
    frames(2);
    EXPECT_NEAR(picture->scaleX(), 1, 1e-9);
    EXPECT_NEAR(picture->x(), -19, 1e-6);
    EXPECT_NEAR(picture->y(), -19, 1e-6);
    // Two hovers, two sounds: neither leaving nor the early turn back plays the over sound again.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "generic_btn_08_over"), 2);
}

}  // namespace
}  // namespace zelvo
