/*
 * Builds catalogue packages as JSON and runs a real store against a fake server, fake payments and
 * recorded audio. A test usually passes offer() or regulars() to openWith(), which opens the store
 * and answers its newest catalogue request, and then reads columns through column(), stateOf() and
 * stateName(). SetUp changes process-wide state, such as the stage width, the payment road and the
 * trace sink, and TearDown puts it back, so a derived fixture that overrides either must call this
 * one's version.
 */
#pragma once
// The amulet store's fixture: catalogue records, a store opened on the screen of the slot fixture
// with its catalogue answered, its columns and their states, and the popup on top.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/support/FakePaymentProcessor.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/amulet/ItemAmuletBase.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateGoodZelvo.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateLocked.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateOwned.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimer.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimerBuy.h"
#include "platform/media/RecordingAudio.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/vo/Vo.h"
#include "utils/DebugTrace.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/sound/EmbdedSounds.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/amulet/ISpecialAmuletList.h"

namespace zelvo::test {

using Json = platform::json::Json;

// A catalogue record: package `id` for amulet `amulet` of `type`; `extra` overrides package keys,
// `item` item keys.
inline Json offer(int id, int amulet, int type, Json extra = Json::object(), Json item = Json::object()) {
    // The inner item is finished first and then placed in the package, where `extra` is laid over
    // the defaults key by key. An "items" key in `extra` thus replaces the whole list, including
    // what `item` changed. For instance, offer(100, 40, 1, {{"price", 5}}) keeps every default
    // except the price.
    Json first{{"id", amulet},       {"type", type},           {"count", 1},
               {"limited_time", 0}, {"entity_name", "amulet"}, {"image", "http://127.0.0.1:9/a.png"}};
    for (const auto& [k, v] : item.items()) first[k] = v;
    Json record{{"id", id},       {"name", "Amulet " + std::to_string(amulet)},
                {"description", "Luck"}, {"image", "http://127.0.0.1:9/a.png"},
                {"price", 1000},  {"currency", "Silver"},
                {"number_your_items", 0}, {"items", Json::array({first})}};
    for (const auto& [k, v] : extra.items()) record[k] = v;
    return record;
}
// Package and amulet numbers rise together: regulars(3) gives packages 100 to 102 for amulets 40
// to 42, each of type 1.
inline Json regulars(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) list.push_back(offer(100 + i, 40 + i, 1));
    return list;
}
inline const Json kChakra = {{"id", 5}, {"name", "Throat"}, {"color", "0x3399FF"}, {"icon_image", "c.png"}};

class AmuletStoreTest : public SlotFixture {
protected:
    // Built from the base fixture's `rt`, which exists by then because base members are
    // constructed first.
    platform::media::RecordingAudio audio{rt};
    // One entry for each processor the payment code asked for, in order; the last is the one for
    // the newest payment.
    std::vector<std::shared_ptr<FakeProcessor>> payments;
    std::vector<std::string> events;

    static void SetUpTestSuite() { loadGeneratedArt(); }
    // Read when the test object is constructed, before SetUp overwrites the global, so it holds
    // the value to restore.
    int stageWidth_ = InterfaceVars::STAGE_WIDTH;

    void SetUp() override {
        // Set before the base SetUp and build(), so the screen is laid out with this width from
        // the start.
        InterfaceVars::STAGE_WIDTH = 1100;
        SlotFixture::SetUp();
        app.embdedSound()->registerSounds();
        app.embdedSound()->canPlaySounds(true);
        build();
        fake->failAll();
        rt.runPosted();
        app.platform("android");
        // What earlier tests left the player holding.
        current()->resources()->parseServerResponse(Json{{"specialAmulets", Json::array()}});
        current()->resources()->clearAmulet();
        current()->resources()->good_zelvo_amulet(nullptr);
        // The payment code gets a fresh fake each time it asks, and this fixture shares ownership
        // so that a test can drive it. The function captures this fixture and must be taken off in
        // TearDown.
        PaymentsProcessor::getInstance().substituteRoad([this] {
            payments.push_back(std::make_shared<FakeProcessor>());
            return payments.back();
        });
        DebugTrace::sink([this](const std::string& line) {
            // Cuts just the 10 characters of "app event ", so entries keep the popup's name: they
            // begin with "store_popup".
            if (line.rfind("app event store_popup", 0) == 0) events.push_back(line.substr(10));
        });
    }
    // The sink and the payment function go first, as both capture this fixture, and closing the
    // popups then records nothing. Work posted by the closing runs before the shared catalogue is
    // emptied, and the stage width is restored last, once the base fixture has taken its screen
    // down.
    void TearDown() override {
        DebugTrace::sink(nullptr);
        PaymentsProcessor::getInstance().substituteRoad(nullptr);
        closePopups();
        rt.runPosted();
        MainServerVars::shop()->amulets({});
        SlotFixture::TearDown();
        InterfaceVars::STAGE_WIDTH = stageWidth_;
    }

    std::shared_ptr<AmuletStoreController> open(std::any data = {}) {
        return std::dynamic_pointer_cast<AmuletStoreController>(
            screen->popupWindows()->createPopub(PopupWindowsController::STORES, std::move(data)));
    }
    // Returns request indexes in sending order, so back() is the newest. The path may match
    // anywhere in the address, so "stores/1" also finds "stores/10".
    std::vector<std::size_t> sentTo(const std::string& path) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find(path) != std::string::npos) found.push_back(i);
        return found;
    }
    // Answers the newest catalogue request, so a store that has asked again gets its reply for the
    // latest one. The packages are wrapped in "data", and runPosted() lets the store build its
    // columns before the caller goes on.
    void answerCatalogue(const Json& packages) {
        const auto sent = sentTo("stores/1");
        ASSERT_FALSE(sent.empty());
        fake->answer(sent.back(), 200, Json{{"data", packages}}.dump());
        rt.runPosted();
    }
    std::shared_ptr<AmuletStoreController> openWith(const Json& packages, std::any data = {}) {
        auto store = open(std::move(data));
        answerCatalogue(packages);
        return store;
    }
    static std::shared_ptr<ItemAmuletBase> column(const AmuletStoreController& store, int amulet) {
        return store.columnOf(amulet);
    }
    // Null means either that the amulet has no column or that its column is in another state; use
    // stateName() to tell which state it is.
    template <class State>
    static std::shared_ptr<State> stateOf(const AmuletStoreController& store, int amulet) {
        const auto c = store.columnOf(amulet);
        return c ? std::dynamic_pointer_cast<State>(c->state()) : nullptr;
    }
    // dynamic_cast also accepts derived classes, so the order matters and the first hit wins. A
    // narrower state has to be tested before its base: "timed buy" stands ahead of both "buy" and
    // "timer".
    static std::string stateName(const ItemAmuletBase& c) {
        const auto* s = c.state().get();
        if (!s) return "none";
        if (dynamic_cast<const AmuletStateGoodZelvo*>(s)) return "good zelvo";
        if (dynamic_cast<const AmuletStateOwned*>(s)) return "owned";
        if (dynamic_cast<const AmuletStateLocked*>(s)) return "locked";
        if (dynamic_cast<const AmuletWithTimerBuy*>(s)) return "timed buy";
        if (dynamic_cast<const AmuletStateBuy*>(s)) return "buy";
        if (dynamic_cast<const AmuletWithTimer*>(s)) return "timer";
        return "other";
    }
    // With the default of 0 the record has no timer_seconds key at all, which is different from a
    // timer that reads zero.
    static std::shared_ptr<IAmulet> amuletVO(int id, int type, double seconds = 0) {
        Json record{{"id", id}, {"type_amulet", type}, {"name", "A"}};
        if (seconds > 0) record["timer_seconds"] = seconds;
        return makeParsed<AmuletVO>(record);
    }
    static void wear(int id) { current()->resources()->changeAmulet(amuletVO(id, 1)); }
    // Compares the last window in the list with the window registered under each id. "none" means
    // no window is open, and "other" means the top one is not among the ids tested here.
    std::string topKind() const {
        const auto& open = screen->popupWindows()->windows();
        if (open.empty()) return "none";
        const auto& top = open.back();
        // The not-enough popup derives from the confirmation.
        if (screen->popupWindows()->checkExist(PopupWindowsController::NOT_ENOUGTH_SILVER) == top) return "NOT_ENOUGTH_SILVER";
        if (screen->popupWindows()->checkExist(PopupWindowsController::CONFIRM_BY) == top) return "CONFIRM_BY";
        if (screen->popupWindows()->checkExist(PopupWindowsController::GIFT_SEND_AMULET) == top) return "GIFT_SEND_AMULET";
        if (screen->popupWindows()->checkExist(PopupWindowsController::SILVER_STORES) == top) return "SILVER_STORES";
        if (screen->popupWindows()->checkExist(PopupWindowsController::STORES) == top) return "STORES";
        return "other";
    }
    // Counts from the start of the test, since the recorder is new for each one; to check a single
    // action, compare the number before and after it.
    int switchSounds() const { return soundPlays(audio, "switch_amulet"); }
    static int highlights(const ItemAmuletBase& c) { return c.highlightLayer()->numChildren(); }
};

}  // namespace zelvo::test
