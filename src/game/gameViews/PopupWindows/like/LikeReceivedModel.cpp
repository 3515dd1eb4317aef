/*
 * Completes the opening record with a default count and the window's texts, and adds the count to
 * the local player's silver when collected.
 */
#include "gameViews/PopupWindows/like/LikeReceivedModel.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pj = platform::json;

LikeReceivedModel::LikeReceivedModel() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void LikeReceivedModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    ProtoPopupModel::initClass(view, obj);
    if (const auto* record = std::any_cast<pj::Json>(&obj); record && record->is_object()) data_ = *record;
    // Only a missing count gets the default; a count of 0 stays 0.
    if (!data_.contains("count")) data_["count"] = DEFAULT_COUNT;
    data_["title"] = "You've received\nspecial bonus:";
    data_["collect_title"] = "Collect";
}

std::int32_t LikeReceivedModel::count() const { return pj::readInt(data_, "count"); }

void LikeReceivedModel::collect() {
    // A second press credits nothing: with 1,000 silver and a count of 50, two calls give 1,050,
    // not 1,100.
    if (collected_) return;
    collected_ = true;
    if (!pj::isSet(data_, "count")) return;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    if (!resources) return;
    resources->silver(resources->silver() + count());
    // Told only after the balance has changed, so that whatever reads it now finds the new amount.
    if (const auto& model = GameMain::main()->model()) model->changeSilver();
}

void LikeReceivedModel::afterShow() { barrel_sounds::play(EmbdedSounds::WIN_REGULAR); }

}  // namespace zelvo
