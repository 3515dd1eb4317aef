/*
 * Turns one daily record into the rows of the daily window. Each row object gets its texts and
 * amount first and then goes to the inherited addRow, so the order of the calls is the order of
 * the rows, and the total closes the list.
 */
#include "gameViews/PopupWindows/bonus/view/DailyBonusList.h"

#include "gameViews/PopupWindows/bonus/view/items/FriendsList.h"
#include "gameViews/PopupWindows/bonus/view/items/TwoRowsTitleItem.h"
#include "utils/globals/DailyBonusVO.h"

namespace zelvo {

void DailyBonusList::draw(const DailyBonusVO& record) {
    auto daily = std::make_shared<SimpleItem>();
    daily->title(record.firstRowLabel());
    daily->value(record.daily());
    addRow(daily, ROW_HEIGHT);

    auto days = std::make_shared<TwoRowsTitleItem>();
    days->title(record.dayInTheRowLabel());
    days->small_text(record.tomorrowLabel());
    days->value(record.day_in_row_bonus_amount());
    addRow(days, ROW_HEIGHT);

    auto friends = std::make_shared<FriendsList>();
    friends->title(record.friendLabel());
    friends->value(record.friends_bonus_amount());
    addRow(friends, ROW_HEIGHT);
    // The avatars are made after the row has joined the list, so their pictures start loading in a
    // row that already has its place.
    friends->createFriends(record.friendsInfo());

    addTotalRow(record._LABEL_TOTAL, record.total());
}

}  // namespace zelvo
