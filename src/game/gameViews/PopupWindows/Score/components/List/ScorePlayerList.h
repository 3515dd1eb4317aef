#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/Score/components/List/ScoreUserPrototipe.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ScoreSelfInList;
class UserScoreInfo;

// The rows of a leaderboard page, 80 px each, stacked from the top in arrival order and numbered
// by that order (every row kind counts). Rows are keyed by the record's game id, or by its
// social-network id when it has none; a record whose key is shown already is skipped, so a page
// may hand over its whole list again. The current player's record becomes the highlighted own
// row, a record without a game id an invite row, any other a player's row. One banner slot
// beside the rows stays above them.
class ScorePlayerList : public platform::display::Sprite {
public:
    static constexpr double FRIEND_HEIGHT = 80;
    static constexpr double BANNER_Y = -5;

    using Records = std::vector<std::shared_ptr<UserScoreInfo>>;

    // Adds rows for the records not shown yet; `callback` goes to every row made by this call.
    void createFriends(const Records& items, ScoreUserPrototipe::CallBack callback = nullptr);
    // Removes the rows of that key and closes the gap; the others keep their places.
    void removeFriend(const std::string& id);
    // Draws only the rows within one row's height of the visible band [top, bottom) of the list
    // (the others stay in place and keep their size, at alpha 0): a long board costs the frames
    // of the rows in view.
    void showBand(double top, double bottom);
    // Puts the banner in the slot (freeing the one before), above the rows.
    void addBanner(const std::shared_ptr<platform::display::DisplayObject>& banner);

    // The row key of a record: its game id as text, else its social-network id.
    static std::string keyOf(const UserScoreInfo& record);

    const std::shared_ptr<ScoreSelfInList>& selfInList() const { return selfInList_; }
    const std::shared_ptr<platform::display::DisplayObject>& banner() const { return banner_; }
    const std::vector<std::shared_ptr<ScoreUserPrototipe>>& rows() const { return rows_; }
    std::shared_ptr<ScoreUserPrototipe> rowByKey(const std::string& key) const;
    const std::shared_ptr<platform::display::Sprite>& rowContent() const { return content_; }

    void dispose() override;

private:
    void raiseBanner();

    std::shared_ptr<platform::display::Sprite> content_;
    std::vector<std::shared_ptr<ScoreUserPrototipe>> rows_;
    std::map<std::string, std::shared_ptr<ScoreUserPrototipe>> keys_;
    std::shared_ptr<ScoreSelfInList> selfInList_;
    std::shared_ptr<platform::display::DisplayObject> banner_;
};

}  // namespace zelvo
