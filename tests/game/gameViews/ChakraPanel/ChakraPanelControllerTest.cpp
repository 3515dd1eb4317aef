// The chakra panel on the virtual clock with a scripted command route: the end-of-spin check and
// the commands it sends, the answers of a new chakra in their order, the opened column and its
// layout, the caption, the next-chakra button and the chakras' info popups.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/gameViews/ChakraPanel/ChakraFixture.h"
#include "game/support/RemotePictures.h"
#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasController.h"
#include "gameViews/ChakraPanel/AlradyOpen/ChakraImage.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/ChakraPanel/InfoText/InfoTextController.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"
#include "gameViews/ChakraPanel/NextChackra/TintChackraController.h"
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoints.h"
#include "gameViews/ChakraPanel/popups/BaseChakraPopup.h"
#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/chakra/ChakraVO.h"
#include "ui/components/buttons/ButtonSound.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/images/SimpleImage.h"
#include "platform/media/ImageDecoder.h"
#include "utils/globals/GlobalChackra.h"

namespace zelvo {
namespace {

using test::chakra;
using test::chakraRecord;

class ChakraPanelControllerTest : public test::ChakraFixture {
protected:
    void TearDown() override {
        ButtonSound::listener(nullptr);
        ChakraFixture::TearDown();
    }

    // The chakras' pictures, for the touches that need something to land on.
    platform::media::ImageDecoder decoder{rt, 1};
    test::ScriptedFetcher fetcher{rt};
    bool picturesShown() {
        for (const auto& entry : entries())
            if (!entry->picture()->image()) return false;
        const auto up = button().view() ? dynamic_cast<SimpleImage*>(button().view()->picture(vButton::UP).get()) : nullptr;
        return up && up->shown();
    }

    ZelvoPoints& ring() { return *panel().nextChackra()->points(); }
    TintChackraController& button() { return *panel().nextChackra()->button(); }
    std::vector<std::shared_ptr<ChakraImage>> entries() { return panel().opened()->model()->icons(); }
    int litPoints() {
        int n = 0;
        for (const auto& p : ring().mPoints()) n += p->getState() != ZelvoPoint::NOT_ACTIVE ? 1 : 0;
        return n;
    }
};

TEST_F(ChakraPanelControllerTest, TheEndOfSpinCheckSendsWhatTheChakraAndPointsCallFor) {
    at(2, 250);
    screen->updateChackras();  // the login's full refresh
    rt.advance(3000);
    ASSERT_GT(litPoints(), 0);

    struct Case {
        const char* name;
        int chakraId, zelvo;
        std::vector<std::string> sent;
        bool window;
    };
    const std::vector<Case> cases = {
        {"the same chakra and points", 2, 250, {}, false},
        {"new points", 2, 260, {"chakras/current"}, false},
        {"a new chakra", 3, 300, {"chakras/3", "chakras/current", "chakras/opened-chakras"}, true},
        {"the new chakra remembered", 3, 300, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int stopsBefore = stops;
        const std::size_t from = fake->count();
        spin(c.chakraId, c.zelvo);
        const auto window = screen->popupWindows()->checkExist(PopupWindowsController::NEW_CHAKRA);
        EXPECT_EQ(window != nullptr, c.window);
        if (c.window) {
            EXPECT_EQ(litPoints(), 0) << "the ring is cleared at once";
            EXPECT_EQ(stops, stopsBefore) << "the spin waits for the window";
            EXPECT_EQ(test::valueOf(fake->request(requestTo("chakras/3", from)).query, "chakra_id"), "3");
        } else {
            EXPECT_EQ(stops, stopsBefore + 1) << "the stage ends at once, before any answer";
        }
        EXPECT_EQ(answerCommands(from, {{"chakras/3", chakraRecord(3)}}), c.sent);
        if (window) {
            window->close();
            EXPECT_EQ(stops, stopsBefore + 1) << "the stage ends when the window is left";
        }
        EXPECT_EQ(panel().shownChakraId(), c.chakraId);
        EXPECT_EQ(panel().shownZelvo(), c.zelvo);
    }
}

TEST_F(ChakraPanelControllerTest, WhileNoChakraIsRememberedTheCurrentChakraRefreshesTheRingOnly) {
    Player& user = MainServerVars::user();
    user.next_chakra(chakra(1, {{"lacking_amount_of_zelvo", 50}}));
    screen->updateZelvoInChakrasPanel();
    rt.advance(3000);
    EXPECT_GT(litPoints(), 0) << "the ring fills";
    EXPECT_EQ(button().chackraInfo(), nullptr) << "the button is not refreshed";
    EXPECT_EQ(panel().caption()->currentState(), InfoTextController::EMPTY);

    // Once a chakra is remembered, the same answer also refreshes the button and the list.
    at(1, 150);
    screen->updateChackras();
    user.next_chakra(chakra(3, {{"lacking_amount_of_zelvo", 150}}));
    screen->updateZelvoInChakrasPanel();
    ASSERT_NE(button().chackraInfo(), nullptr);
    EXPECT_EQ(button().chackraInfo()->id(), 3);
}

TEST_F(ChakraPanelControllerTest, TheAnswersOfANewChakraArriveInTheirOrder) {
    at(2, 250);
    screen->updateChackras();
    ASSERT_EQ(entries().size(), 2u);
    ASSERT_EQ(button().chackraInfo()->id(), 3);
    const std::size_t from = fake->count();
    spin(3, 310);
    ASSERT_EQ(litPoints(), 0);

    // The chakra's record: its entry joins the top of the column.
    const std::size_t byId = requestTo("chakras/3", from);
    fake->answer(byId, 200, Json{{"data", chakraRecord(3)}}.dump());
    rt.runPosted();
    ASSERT_EQ(entries().size(), 3u);
    EXPECT_EQ(entries().back()->id(), 3);
    EXPECT_EQ(entries().back()->y(), 0) << "the latest stands first";
    EXPECT_EQ(button().chackraInfo()->id(), 3) << "the next chakra is still the one just opened";

    // The record's refresh still fills the ring for chakra 3 (250 of 300: points 0 to 20); the
    // current chakra, while that sweep runs, sends it back towards chakra 4's fill (100 of 400:
    // points 0 to 11) and puts chakra 4 on the button.
    EXPECT_TRUE(ring().sweeping());
    rt.advance(800);
    fake->answer(requestTo("chakras/current", from), 200,
                 Json{{"data", chakraRecord(4, {{"lacking_amount_of_zelvo", 300}})}}.dump());
    rt.runPosted();
    EXPECT_TRUE(ring().sweeping());
    EXPECT_EQ(button().chackraInfo()->id(), 4);
    rt.advance(5000);
    EXPECT_EQ(litPoints(), 12);

    // The opened chakras replace the list: no chakra gets a second entry.
    Json list = Json::array({chakraRecord(1), chakraRecord(2), chakraRecord(3)});
    fake->answer(requestTo("chakras/opened-chakras", from), 200, Json{{"data", list}}.dump());
    rt.runPosted();
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_EQ(panel().opened()->model()->height(), 144);
    screen->popupWindows()->checkExist(PopupWindowsController::NEW_CHAKRA)->close();
    EXPECT_FALSE(model()->isBarrelLocked());
}

TEST_F(ChakraPanelControllerTest, TheOpenedColumnLaysOutAroundThePanelsLine) {
    EXPECT_EQ(panel().view()->y(), 335) << "an empty column";
    struct Case {
        int n;
        double height;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {4, 192}, {5, 144}, {6, 144}, {7, 192}}) {
        SCOPED_TRACE(c.n);
        at(c.n, c.n * 100 + 10);
        if (c.n == 0) MainServerVars::user().chackras(std::nullopt);  // a missing list counts as empty
        screen->updateChackras();
        const auto list = entries();
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.n));
        EXPECT_EQ(panel().opened()->model()->height(), c.height);
        EXPECT_EQ(panel().view()->y(), 335 - c.height / 2);
        EXPECT_EQ(panel().caption()->currentState(), c.n == 0 ? InfoTextController::EMPTY : InfoTextController::NEXT);
        for (std::size_t k = 0; k < list.size(); ++k) {
            const auto& entry = list[list.size() - 1 - k];  // the latest first
            SCOPED_TRACE(entry->id());
            if (c.n < 5) {
                EXPECT_EQ(entry->x(), 0);
                EXPECT_EQ(entry->y(), static_cast<double>(k) * 48);
                EXPECT_TRUE(entry->text()->visible());
            } else {
                EXPECT_EQ(entry->x(), k % 2 == 0 ? -24 : 24);
                EXPECT_EQ(entry->y(), static_cast<double>(k / 2) * 48);
                EXPECT_FALSE(entry->text()->visible());
            }
        }
        // The same list again adds nothing and lays out alike.
        screen->updateChackras();
        EXPECT_EQ(entries().size(), list.size());
        EXPECT_EQ(panel().opened()->model()->height(), c.height);
    }
    const auto& caption = *panel().caption();
    EXPECT_TRUE(caption.nextText()->visible());
    EXPECT_FALSE(caption.emptyText()->visible());
    EXPECT_EQ(caption.nextText()->text(), "Next chakra to open");

    // Past the last chakra: the caption and the ring go for good, the button keeps chakra 8.
    MainServerVars::user().next_chakra(nullptr);
    screen->updateChackras();
    EXPECT_FALSE(caption.view()->visible());
    EXPECT_FALSE(ring().visible());
    EXPECT_EQ(button().chackraInfo()->id(), 8);
    MainServerVars::user().next_chakra(chakra(9));
    screen->updateChackras();
    EXPECT_FALSE(caption.view()->visible());
    EXPECT_FALSE(ring().visible());
}

TEST_F(ChakraPanelControllerTest, TheNextChakraButtonShowsTheTintedPictureWithAWhiteName) {
    at(2, 250);
    screen->updateChackras();
    auto& b = button();
    const auto view = b.view();
    const auto path = [&](int state) {
        const auto* picture = dynamic_cast<const SimpleImage*>(view->picture(state).get());
        return picture ? picture->pathForLoad() : std::string("none");
    };
    EXPECT_EQ(path(vButton::UP), "http://img/c3_tint.png");
    for (int s : {vButton::DOWN, vButton::OVER, vButton::DISABLED, vButton::CHOOSEN}) {
        SCOPED_TRACE(vButton::stateName(s));
        EXPECT_EQ(path(s), "http://img/c3_icon.png");
        ASSERT_TRUE(view->label(s));
        EXPECT_EQ(view->label(s)->textFormat().color, 0x103030u) << "the chakra's colour";
    }
    EXPECT_EQ(view->text(), "Chakra 3");
    ASSERT_TRUE(view->label(vButton::UP));
    EXPECT_EQ(view->label(vButton::UP)->textFormat().color, 0xFFFFFFu) << "white when up";
    EXPECT_EQ(view->label(vButton::UP)->x(), 75);
    EXPECT_EQ(view->label(vButton::UP)->y(), 20);

    // The same chakra again rebuilds nothing.
    screen->updateChackras();
    EXPECT_EQ(b.view(), view);
}

TEST_F(ChakraPanelControllerTest, TouchesOnTheChakrasOpenOneInfoPopupAtATime) {
    for (int id = 1; id <= 3; ++id)
        for (const char* kind : {"icon", "tint"})
            fetcher.serve("http://img/c" + std::to_string(id) + "_" + kind + ".png", test::pngOf(60, 60, 0x804020));
    at(2, 250);
    screen->updateChackras();
    for (int t = 0; t < 100 && !picturesShown(); ++t) {
        rt.advance(50);
        rt.waitFor([&] { return picturesShown(); }, 50);
    }
    ASSERT_TRUE(picturesShown());
    std::vector<std::string> sounds;
    ButtonSound::listener([&](const std::string& name) { sounds.push_back(name); });
    auto& stage = director.stage();
    const auto& popups = *panel().popups();
    const auto panelAt = panel().view()->localToGlobal({0, 0});

    // A touch-down on the next chakra opens its popup at once, with no press sound.
    const auto buttonAt = button().localToGlobal({0, 0});
    stage.pointerDown(buttonAt.x + 30, buttonAt.y + 30);
    ASSERT_TRUE(popups.chakraPopup());
    EXPECT_EQ(popups.chakraPopup()->chakra()->id(), 3);
    EXPECT_EQ(popups.chakraPopup()->x(), buttonAt.x - panelAt.x + 35);
    EXPECT_EQ(popups.chakraPopup()->y(), buttonAt.y - panelAt.y + 22);
    stage.pointerUp(buttonAt.x + 30, buttonAt.y + 30);
    EXPECT_TRUE(sounds.empty()) << sounds.front();

    // An opened chakra's release replaces it, at the entry's origin plus (35, 15). The touch lands
    // on the part of chakra 1 that neither chakra 2 above it nor the popup covers.
    const auto first = entries().front();  // chakra 1, the lower one
    const auto entryAt = first->localToGlobal({0, 0});
    stage.pointerDown(entryAt.x + 15, entryAt.y + 30);
    EXPECT_EQ(popups.chakraPopup()->chakra()->id(), 3) << "an entry opens on release";
    stage.pointerUp(entryAt.x + 15, entryAt.y + 30);
    const auto popup = popups.chakraPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->chakra()->id(), 1);
    EXPECT_EQ(popup->x(), entryAt.x - panelAt.x + 35);
    EXPECT_EQ(popup->y(), entryAt.y - panelAt.y + 15);
    EXPECT_EQ(panel().popups()->view()->numChildren(), 1) << "one popup at a time";
    EXPECT_EQ(popup->descriptionText()->text(), "About chakra 1");
    EXPECT_EQ(popup->nameText()->color(), 0x101010u);

    // A touch elsewhere leaves it; its close button at (297, 5) removes it.
    stage.pointerDown(600, 300);
    stage.pointerUp(600, 300);
    EXPECT_EQ(popups.chakraPopup(), popup);
    EXPECT_EQ(popup->closeButton()->x(), 297);
    EXPECT_EQ(popup->closeButton()->y(), 5);
    popup->closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_EQ(popups.chakraPopup(), nullptr);
    EXPECT_EQ(popup->parent(), nullptr);

    // A long name shrinks into its field.
    auto vo = std::make_shared<ChakraVO>();
    vo->name("A chakra with a name far longer than any field of the popup could hold");
    panel().newPopup(vo, {0, 0});
    const auto& name = *popups.chakraPopup()->nameText();
    EXPECT_TRUE(name.autoScale());
    EXPECT_LE(name.textBounds().width, 200);
}

}  // namespace
}  // namespace zelvo
