/*
 * Fills the welcome window's rows from one record: two plain amounts, a row with a picture and the
 * total. Each row is complete before addRow takes it, and the calls run in display order.
 */
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusList.h"

#include "gameViews/PopupWindows/bonus/view/items/IconItem.h"
#include "storage/amulet/AmuletVO.h"
#include "utils/globals/WelcomeBonusVO.h"

namespace zelvo {

void WelcomeBonusList::draw(const WelcomeBonusVO& record) {
    auto welcome = std::make_shared<SimpleItem>();
    welcome->title(record._LABEL_WELCOME_BONUS);
    welcome->value(record.silver_bonus());
    addRow(welcome, ROW_HEIGHT);

    auto special = std::make_shared<SimpleItem>();
    special->title(record.specialBonusLabel());
    special->value(record.special_bonus());
    addRow(special, ROW_HEIGHT);

    // A record without a talisman shows the row's title alone.
    auto amulet = std::make_shared<IconItem>();
    amulet->title(record._LABEL_FREE_AMULET);
    // The amulet is tested before its picture is read, because a record may carry a null one.
    if (record.amulet()) amulet->icon(record.amulet()->middle_image());
    addRow(amulet, ROW_HEIGHT);

    addTotalRow(record._LABEL_TOTAL, record.total());
}

}  // namespace zelvo
