// The store button built before any player exists waits for the first one (the current player an
// earlier test made is forgotten first).
#include <gtest/gtest.h>

#include <memory>

#include "gameViews/TopButtonPanel/StoreButton.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {
namespace {

TEST(StoreCarouselWithoutPlayer, BuildsOnTheFirstPlayerAndListensFromThen) {
    const auto storage = GameStorage::getInstance().playerStorage();
    storage->forgetCurrent();  // as before the first login answer
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    auto store = std::make_shared<StoreButton>();
    director.stage().addChild(store);
    store->initCarousel();
    EXPECT_TRUE(store->pictures().empty());
    storage->createCurrentPlayer(platform::json::Json{
        {"id", 7}, {"silver", 100}, {"available_talismans", {{{"id", 51}, {"small_image", "http://127.0.0.1:9/a.png"}}}}});
    ASSERT_EQ(store->pictures().size(), 1u);
    EXPECT_EQ(store->carousel()->numChildren(), 1);
    // Once: a later player record builds nothing more by itself, the update does.
    storage->createCurrentPlayer(platform::json::Json{{"id", 7}, {"silver", 100}});
    EXPECT_EQ(store->pictures().size(), 1u);
    storage->current()->resources()->UpdateAvailableTalismans(AvailableTalisman{52, "http://127.0.0.1:9/b.png"});
    EXPECT_EQ(store->pictures().size(), 2u);
    store->dispose();
}

}  // namespace
}  // namespace zelvo
