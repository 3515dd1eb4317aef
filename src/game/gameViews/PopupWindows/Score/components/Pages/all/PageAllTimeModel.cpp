/*
 * Hands the base its board id and command; all paging stays in PageModel.
 */
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeModel.h"

#include "utils/connections/ServerRequest.h"

namespace zelvo {

PageAllTimeModel::PageAllTimeModel() : PageModel(Scores::BoardId::AllTime, ServerRequest::SCORES_ALL_TIME) {}

}  // namespace zelvo
