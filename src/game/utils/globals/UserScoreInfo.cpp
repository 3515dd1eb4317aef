/*
 * Fills a score row from one of two sources: a JSON record, through the property table, or the
 * current player, through createSelf. Plain keys go straight to their fields, while "chakras" and
 * "picture" pass through setters that unpack nested JSON. "avatar" and "picture" write the same
 * field, so the one applied later stands.
 */
#include "utils/globals/UserScoreInfo.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

UserScoreInfo::UserScoreInfo(const Json& object) { newValues(object); }

const pj::PropertyTable<UserScoreInfo>& UserScoreInfo::properties() {
    static const auto table = pj::PropertyTable<UserScoreInfo>()
                                  .field("id", &UserScoreInfo::id_)
                                  .alias("user_id", "id")
                                  .field("facebook_id", &UserScoreInfo::facebook_id_)
                                  .field("facebookId", &UserScoreInfo::facebookId_)
                                  .field("name", &UserScoreInfo::name_)
                                  .alias("username", "name")
                                  .field("zelvo", &UserScoreInfo::zelvo_)
                                  .setter<Json>("chakras", [](UserScoreInfo& row, const Json& v) { row.chakras(v); })
                                  .field("avatar", &UserScoreInfo::avatar_)
                                  .setter<Json>("picture", [](UserScoreInfo& row, const Json& v) { row.picture(v); });
    return table;
}

void UserScoreInfo::chakras(const Json& value) {
    if (!value.is_array()) {
        chakras_.reset();
        return;
    }
    // Elements that are not objects are skipped, so two records and a number give two chakras. An
    // empty array gives a present but empty list, unlike the reset above.
    ChakraList list;
    for (const Json& element : value)
        if (element.is_object()) list.push_back(std::make_shared<GlobalChackra>(element));
    chakras_ = std::move(list);
}

void UserScoreInfo::picture(const Json& value) {
    // Without "data" or its "url" the avatar keeps its earlier value.
    const Json* data = pj::find(value, "data");
    if (!data) return;
    if (const Json* url = pj::find(*data, "url")) avatar_ = pj::toOptText(*url);
}

void UserScoreInfo::createSelf() {
    chakras_ = MainServerVars::user().chackras();
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return;
    id_ = player->id();
    name_ = player->name();
    avatar_ = player->avatar();
    const auto resources = player->resources();
    // Missing resources give 0 points and no amulet, so nothing from an earlier fill remains.
    zelvo_ = resources ? resources->zelvo() : 0;
    newAmulet_ = resources ? resources->amulet() : nullptr;
}

}  // namespace zelvo
