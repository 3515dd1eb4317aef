/*
 * Selects the weekly board and its request for the shared model, and clears items after base
 * disposal.
 */
#include "gameViews/PopupWindows/Score/components/Pages/weekly/PageWeeklyModel.h"

#include "utils/connections/ServerRequest.h"

namespace zelvo {

PageWeeklyModel::PageWeeklyModel() : PageModel(Scores::BoardId::Weekly, ServerRequest::SCORES_WEEKLY) {}

void PageWeeklyModel::dispose() {
    PageModel::dispose();
    clearItems();
}

}  // namespace zelvo
