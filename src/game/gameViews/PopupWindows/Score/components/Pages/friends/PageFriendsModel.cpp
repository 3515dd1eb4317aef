/*
 * Drives the friends board's requests, emptying the rows before each one while clearItems() resets
 * only the paging state.
 */
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsModel.h"

#include "utils/connections/ServerRequest.h"

namespace zelvo {

PageFriendsModel::PageFriendsModel() : PageModel(Scores::BoardId::Friends, ServerRequest::SCORES_FRIENDS) {}

void PageFriendsModel::loadData() {
    // Checked before clearing, so a call during a running request doesn't empty the rows.
    if (pending()) return;
    board()->rows.clear();
    PageModel::loadData();
}

void PageFriendsModel::clearItems() {
    Scores::Board& b = *board();
    b.nextPage.clear();
    b.currentPage = 0;
    b.pageCount = 0;
}

void PageFriendsModel::dispose() {
    PageModel::dispose();
    clearItems();
}

}  // namespace zelvo
