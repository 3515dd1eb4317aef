/*
 * Pages through one board: loadData sends a request, and onAnswer announces the result once the
 * router dispatches the command's event. State is read through board(), which points into the
 * shared scores or at own_, so the rows outlive the model when a board id is set. pending_ spans
 * the time from request to announced answer and blocks a second request.
 */
#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"

#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

PageModel::PageModel(Scores::BoardId board, std::string command) : board_(board), command_(std::move(command)) {}

PageModel::~PageModel() { stopListening(); }

Scores::Board* PageModel::board() const {
    if (!board_) return const_cast<Scores::Board*>(&own_);
    return &MainServerVars::scores().board(*board_);
}

void PageModel::init() {
    clearItems();
    // A model without a command neither listens here nor sends in loadData.
    if (command_.empty()) return;
    auto& router = HTTPConnect::connect().resonseParser();
    router_ = router.weak_from_this();
    const auto weak = weakSelf(*this);
    listener_ = router.addEventListener(command_, [weak] {
        // listener_ is 0 after stopListening, so an answer already being dispatched at that moment
        // is ignored.
        if (auto self = weak.lock(); self && self->listener_) self->onAnswer();
    });
}

void PageModel::clearItems() {
    // The player's points, place and the total count are not reset, so they can be shown before
    // the next answer.
    Scores::Board& b = *board();
    b.nextPage.clear();
    b.rows.clear();
    b.pageCount = 0;
    b.currentPage = 0;
}

void PageModel::loadData() {
    if (pending_) return;
    // Set even if the checks below send nothing, as it marks that loading was asked for.
    isInit_ = true;
    const Scores::Board& b = *board();
    // Page 3 of 3 with no link stops here; a cleared board has 0 of 0 and passes, so its first
    // request goes out.
    if (b.currentPage > 0 && b.pageCount > 0 && b.currentPage == b.pageCount && b.nextPage.empty()) return;
    if (command_.empty()) return;
    pending_ = true;
    DebugTrace::write("scores board: " + command_ + (b.nextPage.empty() ? " first page" : " next page"));
    platform::json::Json vars = platform::json::Json::object();
    // The first request carries no href; later ones pass on the link from the last answer.
    if (!b.nextPage.empty()) vars["href"] = b.nextPage;
    ServerRequest().newRequest(command_, vars);
}

void PageModel::onAnswer() {
    // The pending flag is cleared only after the page showed the answer: the load-more checks
    // that run meanwhile send nothing.
    dispatchEventWith(DATA_RECEIVED);
    pending_ = false;
}

void PageModel::stopListening() {
    // The router is held weakly, so a model that outlives it simply has nothing to remove.
    if (auto router = router_.lock(); router && listener_) router->removeEventListener(listener_);
    listener_ = 0;
    router_.reset();
}

void PageModel::dispose() {
    stopListening();
    removeEventListeners();
}

const Scores::Rows& PageModel::items() const { return board()->rows; }
std::int32_t PageModel::position() const {
    // A shared board's place comes from scores.place, not from the board's own userPosition.
    return board_ ? MainServerVars::scores().place(*board_) : own_.userPosition;
}
std::int32_t PageModel::zelvo() const { return board()->userZelvo; }
std::int32_t PageModel::currentPage() const { return board()->currentPage; }
std::int32_t PageModel::totalPages() const { return board()->pageCount; }
const std::string& PageModel::nextPage() const { return board()->nextPage; }
std::int32_t PageModel::totalItems() const { return board()->totalCount; }

}  // namespace zelvo
