// The new-chakra window on the virtual clock, opened as a spin reaches a chakra: its content and
// where each piece stands, the amulets it unlocks, the close button on narrow stages, its sound,
// and every way out (OK, Share, the close button, Escape, before and after the record), each
// ending the spin's chakra stage once, before the window announces "close".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/gameViews/ChakraPanel/ChakraFixture.h"
#include "game/gameViews/GeneratedArt.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/AmuletsChakraItem.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraView.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/FreeSpinsChakraItem.h"
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/media/RecordingAudio.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/GameEnums.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/queue/TaskEnums.h"
#include "utils/sharing/SharingObjectManager.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {
namespace {

using platform::media::RecordingAudio;
using test::chakraRecord;

// Drives the new-chakra window through the whole game screen. reach() runs a spin that lands on
// chakra 3 and so opens the window, record() answers the request the window waits on, and the
// tests then read the view's pieces or leave by one of the exits. The spin's end and the window's
// close go into one shared list, events, so their order can be compared and not just their number.
// reach() has to come before record(), because it notes where the requests of the current spin
// begin.
class CongratulationsNewChakraTest : public test::ChakraFixture {
protected:
    // The shipped pictures, so that the buttons stand where a player presses them.
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    // A member, so it exists before SetUp registers the sounds and switches them on.
    RecordingAudio audio{rt};
    std::vector<std::string> trace;
    GraphPosts posts;
    // Read while the fixture is constructed, before SetUp overwrites the global width, so TearDown
    // can put the old value back.
    int savedWidth_ = InterfaceVars::STAGE_WIDTH;

    void SetUp() override {
        // Set ahead of the base set-up, so that anything laid out there already sees 1100.
        InterfaceVars::STAGE_WIDTH = 1100;
        ChakraFixture::SetUp();
        app.initGameClasses();
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        SharingObjectManager::getInstance().clear();
        // The sink keeps a pointer to this fixture. TearDown has to take it off again, or later
        // trace lines would be written into a destroyed vector.
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
        // An empty id makes the player a guest; the share test sets its own id for each case.
        current()->facebook_id("");
        recordGraphPosts(posts);
        model()->addEventListener(GameModel::BARREL_STOPPED, [this] { events.push_back("barrel_stoped"); });
        // Starts the player at chakra 2, so that the spin to chakra 3 in reach() opens something
        // new. Tests that spin more than once repeat this and the panel update before each further
        // spin.
        at(2, 250);
        screen->updateChackras();
    }
    void TearDown() override {
        DebugTrace::sink(nullptr);
        app.shareSheet().clear();
        // The share test turns the sheet off in its last case, so the setting is put back for
        // whatever runs next.
        app.shareSheet().offered(true);
        SharingObjectManager::getInstance().clear();
        InterfaceVars::STAGE_WIDTH = savedWidth_;
        ChakraFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    // Counts only Play records, so any other action recorded for the same sound does not raise the
    // number.
    int plays(const std::string& name) const {
        int n = 0;
        for (const auto& r : audio.recordsOf(EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name))))
            if (r.action == RecordingAudio::Action::Play) ++n;
        return n;
    }
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // count. A short prefix such as "app event newchakra_popup" therefore counts the ok and the
    // share lines together.
    int traced(const std::string& start) const {
        int n = 0;
        for (const auto& line : trace)
            if (line.rfind(start, 0) == 0) ++n;
        return n;
    }

    // What happened, in order: the spin's end ("barrel_stoped") and the window's "close".
    std::vector<std::string> events;
    // Null once the popup controller no longer lists the window, which is how the tests see that
    // it has gone.
    std::shared_ptr<CongratulationsNewChakraController> window() {
        return std::dynamic_pointer_cast<CongratulationsNewChakraController>(
            screen->popupWindows()->checkExist(PopupWindowsController::NEW_CHAKRA));
    }
    // A spin that reaches chakra 3; the window opens and hears its own "close".
    std::shared_ptr<CongratulationsNewChakraController> reach() {
        // Noted before the spin, so record() looks for the chakra request among this spin's
        // requests and not among those of an earlier pass through a loop.
        from_ = fake->count();
        spin(3, 310);
        auto open = window();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is only
        // noted here. Callers assert on the returned pointer before they go on.
        EXPECT_TRUE(open);
        if (open) open->addEventListener(ProtoPopupController::CLOSE, [this] { events.push_back("close"); });
        return open;
    }
    // The chakra's record comes back for the window.
    void record(const Json& data) {
        // The answer waits in the posted work until runPosted(), so the view has its content when
        // this method returns.
        fake->answer(requestTo("chakras/3", from_), 200, Json{{"data", data}}.dump());
        rt.runPosted();
    }
    // Null after the window closes. A test that needs the view for longer has to keep its own
    // pointer.
    std::shared_ptr<CongratulationsNewChakraView> view() { return window() ? window()->windowView() : nullptr; }
    std::size_t from_ = 0;
};

TEST_F(CongratulationsNewChakraTest, TheRecordFillsTheWindowWithThePiecesInPlace) {
    // Copied before the spin, for the comparison at the end: a chakra without amulets must leave
    // the talismans as they were.
    const auto talismans = current()->resources()->available_talismans();
    ASSERT_TRUE(reach());
    const auto v = view();
    ASSERT_TRUE(v->closeButton()) << "the close button is there before the record";
    EXPECT_EQ(v->closeButton()->y(), 10);
    // Content and sound both wait for the record, so an open window without an answer shows no
    // pieces and stays silent.
    EXPECT_FALSE(v->hasContent());
    EXPECT_EQ(plays(EmbdedSounds::NEW_CHAKRA), 0);

    record(chakraRecord(3, {{"free_spins", 3}}));
    ASSERT_TRUE(v->hasContent());
    EXPECT_EQ(plays(EmbdedSounds::NEW_CHAKRA), 1) << "the sound plays when it shows";
    // (1100 - 910) / 2 is 95, and the offset of 8 makes 103.
    EXPECT_EQ(v->x(), 103);  // the big window centred on the 1100 layout
    ASSERT_TRUE(v->headerPicture());
    // Adding 0.5 before floor rounds to the nearest whole pixel with halves going up, so a centre
    // at 254.5 is expected at 255.
    EXPECT_EQ(v->headerPicture()->x(), std::floor((910 - v->headerPicture()->width()) / 2 + 0.5));
    EXPECT_EQ(v->headerPicture()->y(), 75);
    EXPECT_EQ(v->headerField()->text(), "You've opened a new chakra");
    // The piece is a borrowed pointer; the local view pointer keeps the pieces alive while the
    // table is in use.
    struct Place {
        const char* what;
        const platform::display::DisplayObject* piece;
        double x, y;
    };
    for (const Place& p : std::vector<Place>{{"header text", v->headerField().get(), 305, 139},
                                             {"picture", v->picture().get(), 135, 170},
                                             {"name", v->nameText().get(), 340, 220},
                                             {"description", v->descriptionText().get(), 340, 260},
                                             {"free spins", v->freeSpins().get(), 125, 395},
                                             {"Share", v->shareButton().get(), 240, 550},
                                             {"OK", v->okButton().get(), 472, 550}}) {
        SCOPED_TRACE(p.what);
        // Asserted before the reads below. A missing piece ends the whole test here, with its name
        // in the trace, instead of being dereferenced.
        ASSERT_TRUE(p.piece);
        EXPECT_EQ(p.piece->x(), p.x);
        EXPECT_EQ(p.piece->y(), p.y);
    }
    EXPECT_EQ(v->picture()->externalUrl(), "http://img/c3_full.png");
    EXPECT_EQ(v->nameText()->text(), "Chakra 3");
    EXPECT_EQ(v->nameText()->color(), 0x103030u);
    EXPECT_EQ(v->descriptionText()->text(), "About chakra 3");
    EXPECT_EQ(v->descriptionText()->color(), 0x103030u);

    // One line: "From here on, you will receive extra", "3 FREE SPINS, " in red, the rest.
    const auto& row = *v->freeSpins();
    EXPECT_EQ(row.first()->text(), "From here on, you will receive extra");
    EXPECT_EQ(row.second()->text(), "3 FREE SPINS, ");
    EXPECT_EQ(row.second()->color(), 0xFF0000u);
    EXPECT_EQ(row.third()->text(), "every time you get free spins");
    // The right edge of the drawn text, not of its field: the field's x plus the offset and the
    // width of the text inside it. With a field at 45, an offset of 2 and a width of 200 it would
    // be 247, and the red text would start at 255.
    const auto firstEnd = row.first()->x() + row.first()->textBounds().x + row.first()->textBounds().width;
    EXPECT_EQ(row.first()->x(), 45);
    EXPECT_EQ(row.second()->x(), firstEnd + 8);
    // No gap is added here, unlike after the first text; the second text brings its own comma and
    // space.
    EXPECT_EQ(row.third()->x(), row.second()->x() + row.second()->textBounds().width);
    for (const auto* text : {row.first().get(), row.second().get(), row.third().get()}) {
        EXPECT_EQ(text->y(), 16);
        // Each text stays on the row's line: one too long for its field shrinks instead of
        // breaking, the title font's first text among them.
        EXPECT_EQ(text->nativeField().numLines(), 1) << text->text();
        // Checked along with the line count, because a single line could still run past the edge
        // of its field.
        EXPECT_LE(text->textBounds().width, text->width()) << text->text();
    }

    EXPECT_EQ(v->amulets(), nullptr) << "no amulets, no row";
    EXPECT_EQ(current()->resources()->available_talismans(), talismans);
}

TEST_F(CongratulationsNewChakraTest, TheChakrasAmuletsJoinTheTalismansAndOpenTheStore) {
    // Taken before the record arrives, since the amulets are expected behind whatever the player
    // already had.
    const auto before = current()->resources()->available_talismans();
    ASSERT_TRUE(reach());
    // One amulet carries its id as "amulet_id" and the other as "id". Both spellings must be read,
    // which the ids 41 and 42 below confirm.
    record(chakraRecord(3, {{"amulets",
                             {{{"amulet_id", 41}, {"small_image", "http://img/a41_s.png"}, {"middle_image", "http://img/a41_m.png"}},
                              {{"id", 42}, {"small_image", "http://img/a42_s.png"}, {"middle_image", "http://img/a42_m.png"}}}}}));
    const auto row = view()->amulets();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->x(), 125);
    EXPECT_EQ(row->y(), 450);
    EXPECT_EQ(row->text()->text(), "Extra amulets will unlock at the store ");
    ASSERT_EQ(row->amulets().size(), 2u);
    // The pictures follow the drawn end of the text, so a change of wording or font moves them
    // too.
    const double end = row->text()->x() + row->text()->textBounds().x + row->text()->textBounds().width;
    // The fraction is cut off, not rounded: a text ending at 412.7 puts the first picture at 412.
    EXPECT_EQ(row->amulets()[0]->x(), std::trunc(end));
    // The second picture is placed from the first by a fixed step of 40, whatever the size of the
    // pictures.
    EXPECT_EQ(row->amulets()[1]->x(), row->amulets()[0]->x() + 40);
    EXPECT_EQ(row->amulets()[0]->y(), 8);
    // The row shows the middle image, while the talisman entries compared below hold the small
    // one.
    EXPECT_EQ(row->amulets()[0]->picture()->externalUrl(), "http://img/a41_m.png");
    EXPECT_EQ(row->amulets()[1]->id(), 42);
    // The expected list is the old one with the new amulets appended in the record's order; a
    // reordered or replaced list would fail.
    auto talismans = before;
    talismans.push_back({41, "http://img/a41_s.png"});
    talismans.push_back({42, "http://img/a42_s.png"});
    EXPECT_EQ(current()->resources()->available_talismans(), talismans);

    // Touching an amulet opens the store (its picture, not loaded here, has no size to tap).
    row->amulets()[1]->click();
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::STORES));
}

TEST_F(CongratulationsNewChakraTest, TheCloseButtonStaysOnNarrowStages) {
    ASSERT_TRUE(reach());
    // A reference is enough, as the window stays open through all the resizes. No record is needed
    // either, because the button is there from the start.
    const auto& button = *view()->closeButton();
    EXPECT_EQ(button.x(), 840);
    // Ends on 1100 again, so the button has to return to 840 after the narrow widths and not just
    // move left.
    for (int width : {965, 908, 1100}) {
        SCOPED_TRACE(width);
        // The global width and the stage are both changed before resizeContent(), which lays the
        // screen out from the new size.
        InterfaceVars::STAGE_WIDTH = width;
        director.stage().resize(width, 724);
        screen->resizeContent();
        // Read after the resize, because the screen's own offset can change with the width and is
        // part of the limit.
        const double gameX = screen->view()->x();
        // The button keeps 10 px from the stage's right edge but never goes beyond 840. With an
        // offset of 0 and a button 60 wide, 908 would give 838, while 1100 would give 1030 and so
        // 840.
        EXPECT_EQ(button.x(), std::min(840.0, width - gameX - button.width() - 10));
    }
}

TEST_F(CongratulationsNewChakraTest, OkSendsItsEventEndsTheStageAndThenCloses) {
    // Registered before the spin, so the task waits in the queue while the window is open. Its
    // place after "close" in the events shows that the queue moves on only then.
    GameStorage::getInstance().taskQueue()->register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION,
                                                       std::function<void()>([this] { events.push_back("task"); }));
    ASSERT_TRUE(reach());
    record(chakraRecord(3));
    EXPECT_TRUE(model()->isBarrelLocked()) << "the spin waits for the window";
    test::tapOn(director.stage(), *view()->okButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(traced("app event newchakra_popup ok"), 1);
    EXPECT_EQ(traced("app event newchakra_popup share"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"barrel_stoped", "close", "task"}));
    // The lock seen before the tap is gone, so the player can spin again.
    EXPECT_FALSE(model()->isBarrelLocked());
}

TEST_F(CongratulationsNewChakraTest, ShareSharesWhereThePlayerAndTheDeviceAllowThenActsAsOk) {
    // guest is 1 for a player without a social-network id, post says whether the record carries a
    // share object, and offered whether the device has a share sheet. The last two numbers are the
    // expected posts to the Graph and shares on the sheet, and no case has both.
    struct Case {
        const char* what;
        int guest;
        bool post, offered;
        int graphPosts, sheetShares;
    };
    for (const Case& c : std::vector<Case>{{"social-network user", 0, true, true, 1, 0},
                                           {"guest", 1, true, true, 0, 1},
                                           {"guest without a share post", 1, false, true, 0, 0},
                                           {"no share facility", 0, true, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        // One fixture serves all four cases, so everything that is counted or compared below is
        // emptied first.
        trace.clear();
        events.clear();
        posts.clear();
        app.shareSheet().clear();
        app.shareSheet().offered(c.offered);
        SharingObjectManager::getInstance().clear();
        // Set before the spin, so the window already opens for the right kind of player.
        current()->facebook_id(c.guest == 0 ? "100200300" : "");
        // The case before left the player on chakra 3; without this step the next spin would reach
        // nothing new.
        at(2, 250);
        screen->updateChackras();
        ASSERT_TRUE(reach());
        Json data = chakraRecord(3);
        if (c.post)
            data["share_object"] = {{"title", "I opened chakra 3"}, {"description", "Solar"}, {"url", "http://127.0.0.1:9/c/3"}};
        record(data);
        test::tapOn(director.stage(), *view()->shareButton());
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(traced("app event newchakra_popup share"), 1);
        EXPECT_EQ(traced("app event newchakra_popup ok"), 0);
        // Checked before settleShare(), so the window has to close without waiting for the share
        // to finish.
        EXPECT_EQ(events, (std::vector<std::string>{"barrel_stoped", "close"}));
        settleShare();
        // Asserted, because the first post is read below and an empty list must end the test
        // before that.
        ASSERT_EQ(static_cast<int>(posts.size()), c.graphPosts);
        if (c.graphPosts) {
            EXPECT_EQ(posts[0].first, "POST " + app.socialSdk().graphBase() + "me/" + MainServerVars::APP_NAMESPACE() + ":open");
            std::string object;
            // The object stays empty when the post has no "chakra" parameter, and the prefix check
            // below then fails.
            for (const auto& [k, v] : posts[0].second)
                if (k == "chakra") object = v;
            // Only the start is compared, up to "cc="; the value behind it is left open.
            EXPECT_EQ(object.rfind(GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/chakra/3?cc=", 0), 0u) << object;
        }
        const auto& shares = app.shareSheet().shares();
        ASSERT_EQ(static_cast<int>(shares.size()), c.sheetShares);
        if (c.sheetShares) {
            EXPECT_EQ(shares[0].subject, "I opened chakra 3");
            // The sheet gets one text: the description and the url joined by a space.
            EXPECT_EQ(shares[0].text, "Solar http://127.0.0.1:9/c/3");
        }
        // Answers what this spin left on the transport, so no open command is carried into the
        // next case.
        answerCommands(from_);
    }
}

TEST_F(CongratulationsNewChakraTest, TheCloseButtonAndEscapeEndTheStageOnceWithoutAnEvent) {
    for (const bool escape : {false, true}) {
        for (const bool beforeRecord : {false, true}) {
            SCOPED_TRACE(std::string(escape ? "Escape" : "close button") + (beforeRecord ? " before the record" : ""));
            events.clear();
            trace.clear();
            at(2, 250);
            screen->updateChackras();
            // This pointer keeps the controller alive after it leaves the popup list, so its state
            // can still be read and close() called again.
            const auto open = reach();
            ASSERT_TRUE(open);
            if (!beforeRecord) record(chakraRecord(3));
            if (escape) director.stage().keyUp(27);
            else view()->closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
            EXPECT_EQ(window(), nullptr);
            EXPECT_TRUE(open->chakraStageEnded());
            EXPECT_EQ(events, (std::vector<std::string>{"barrel_stoped", "close"}));
            // The prefix names no action, so an ok or a share line would both be caught.
            EXPECT_EQ(traced("app event newchakra_popup"), 0);
            // The static chakra must be cleared on these exits too, or it would outlast the window
            // it belongs to.
            EXPECT_EQ(CongratulationsNewChakraController::newChakra(), nullptr);
            if (beforeRecord) {
                // The request was sent while the window was open and is answered only now. The
                // answer must neither bring the window back nor open another popup.
                record(chakraRecord(3));  // the late record
                EXPECT_EQ(window(), nullptr);
                EXPECT_FALSE(screen->popupWindows()->popupOpen());
            }
            open->close();  // nothing more
            // The list is compared again after a second close() on the same controller: the stage
            // must not end twice, nor "close" be announced twice.
            EXPECT_EQ(events, (std::vector<std::string>{"barrel_stoped", "close"}));
            answerCommands(from_);
        }
    }
}

}  // namespace
}  // namespace zelvo
