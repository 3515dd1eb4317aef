/*
 * Ties the shared page model to the daily board and its request, and calls clearItems() after base
 * disposal.
 */
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyModel.h"

#include "utils/connections/ServerRequest.h"

namespace zelvo {

PageDailyModel::PageDailyModel() : PageModel(Scores::BoardId::Daily, ServerRequest::SCORES_DAILY) {}

void PageDailyModel::dispose() {
    PageModel::dispose();
    clearItems();
}

}  // namespace zelvo
