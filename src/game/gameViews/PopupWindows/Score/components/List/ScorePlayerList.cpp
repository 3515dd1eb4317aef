/*
 * Keeps the rows of a leaderboard page in three places that must agree: the children of content_,
 * rows_ in stacking order and keys_ for lookup. createFriends picks a kind for each new record and
 * enters the row in all three, and removeFriend takes it out of them and restacks the rest. The
 * rows live in a sprite of their own at the bottom, so the banner can stay above them as a
 * sibling.
 */
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"

#include <cmath>
#include <cstdint>

#include "gameViews/PopupWindows/Score/components/List/ScoreSelfInList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUser.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUserInvite.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

namespace {
// False when nobody is logged in as the current player or the record has no game id, so the id is
// compared only when there is one.
bool isCurrentPlayer(const UserScoreInfo& record) {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player && record.hasId() && record.id() == player->id();
}
}  // namespace

// The same text serves as the duplicate check, the row's id and the argument of removeFriend, so a
// row can be found again only by a key made here.
std::string ScorePlayerList::keyOf(const UserScoreInfo& record) {
    if (record.hasId()) return std::to_string(platform::json::clampInt64(record.id()));
    return record.facebookId().value_or("");
}

void ScorePlayerList::createFriends(const Records& items, ScoreUserPrototipe::CallBack callback) {
    if (!content_) {
        content_ = std::make_shared<platform::display::Sprite>();
        // A banner may have been added before the first rows, so the content goes in at index 0,
        // beneath it.
        addChildAt(content_, 0);
    }
    for (const auto& record : items) {
        if (!record) continue;
        const std::string key = keyOf(*record);
        if (keys_.count(key)) continue;
        std::shared_ptr<ScoreUserPrototipe> row;
        // The own record is tested first, then a missing game id; what is left is an ordinary
        // ranked player.
        if (isCurrentPlayer(*record)) {
            auto own = std::make_shared<ScoreSelfInList>();
            if (!selfInList_) selfInList_ = own;
            row = own;
        } else if (!record->hasId()) {
            row = std::make_shared<ScoreUserInvite>();
        } else {
            row = std::make_shared<ScoreUser>();
        }
        content_->addChild(row);
        rows_.push_back(row);
        // The row is already in rows_, so the size is its number counted from 1. The third row
        // gets position 3 and y 80 * 2 = 160.
        const int position = static_cast<int>(rows_.size());
        row->initClass(record, position);
        row->y(FRIEND_HEIGHT * (position - 1));
        row->id(key);
        if (callback) row->callBack(callback);
        keys_[key] = row;
    }
    raiseBanner();
}

void ScorePlayerList::removeFriend(const std::string& id) {
    std::vector<std::shared_ptr<ScoreUserPrototipe>> kept;
    for (auto& row : rows_) {
        if (row->id() != id) {
            kept.push_back(row);
            continue;
        }
        row->removeFromParent();
        row->dispose();
    }
    rows_ = std::move(kept);
    keys_.erase(id);
    // Restacks from the top: with rows at 0, 80 and 160, removing the middle one moves the last to
    // 80.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->y(FRIEND_HEIGHT * static_cast<double>(i));
}

void ScorePlayerList::showBand(double top, double bottom) {
    for (const auto& row : rows_) {
        // For a band from 400 to 800, rows with y above 240 and below 880 are drawn, that is those
        // at 320 up to 800. The extra row at each end is there before scrolling brings it into
        // view.
        const bool near = row->y() + FRIEND_HEIGHT > top - FRIEND_HEIGHT && row->y() < bottom + FRIEND_HEIGHT;
        row->alpha(near ? 1 : 0);
    }
}

std::shared_ptr<ScoreUserPrototipe> ScorePlayerList::rowByKey(const std::string& key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

void ScorePlayerList::addBanner(const std::shared_ptr<platform::display::DisplayObject>& banner) {
    // A banner that is replaced is freed here, while the one still in the slot at dispose is only
    // taken out. Passing null empties the slot.
    if (banner_) {
        banner_->removeFromParent();
        banner_->dispose();
    }
    banner_ = banner;
    if (!banner_) return;
    banner_->y(BANNER_Y);
    addChild(banner_);
}

void ScorePlayerList::raiseBanner() {
    // The index can be changed only for a child of this sprite, hence the check of the parent.
    if (banner_ && banner_->parent() == this) setChildIndex(banner_, numChildren() - 1);
}

void ScorePlayerList::dispose() {
    keys_.clear();
    // The banner belongs to the page, which frees it.
    if (banner_) banner_->removeFromParent();
    banner_.reset();
    selfInList_.reset();
    rows_.clear();
    content_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
