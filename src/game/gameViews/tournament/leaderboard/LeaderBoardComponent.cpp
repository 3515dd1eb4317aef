/*
 * Stacks the header, the rows and the footer into one column and keeps the footer directly below
 * the rows. `init` takes the current player's tournament record once and passes the same record to
 * all three parts. The list reports a changed number of rows with `UPDATED`, which moves the
 * footer.
 */
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"

#include "gameViews/tournament/leaderboard/LeaderBoardFooter.h"
#include "gameViews/tournament/leaderboard/LeaderBoardHeader.h"
#include "gameViews/tournament/leaderboard/LeaderBoardList.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/WeakSelf.h"

namespace zelvo {

LeaderBoardComponent::~LeaderBoardComponent() {
    if (list_ && updatedListener_) list_->removeEventListener(updatedListener_);
}

void LeaderBoardComponent::init() {
    if (built_) return;
    built_ = true;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    record_ = player ? player->current_tournament() : nullptr;
    // Without a player or tournament the column stays empty and the parts stay null, hence the
    // null checks in `placeFooter` and `dispose`.
    if (!record_) return;

    header_ = std::make_shared<LeaderBoardHeader>();
    header_->x(HEADER_X);
    view()->addChild(header_);
    header_->init(record_);

    list_ = std::make_shared<LeaderBoardList>();
    list_->y(LIST_Y);
    view()->addChild(list_);
    std::weak_ptr<LeaderBoardComponent> weak = weakSelf(*this);
    // Subscribed before the list's `init`, whose first build may already send `UPDATED`. The
    // footer doesn't exist then, so that call returns early and the one at the end of `init`
    // places it.
    updatedListener_ = list_->addEventListener(LeaderBoardList::UPDATED, [weak] {
        if (const auto self = weak.lock()) self->placeFooter();
    });
    list_->init(record_);

    footer_ = std::make_shared<LeaderBoardFooter>();
    view()->addChild(footer_);
    footer_->init(record_);
    placeFooter();
}

void LeaderBoardComponent::placeFooter() {
    if (!footer_ || !list_) return;
    footer_->y(list_->y() + list_->height());
}

void LeaderBoardComponent::dispose() {
    if (list_) {
        list_->removeEventListener(updatedListener_);
        updatedListener_ = 0;
        list_->dispose();
    }
    if (footer_) footer_->dispose();
    if (header_) header_->dispose();
    record_.reset();
    ViewController::dispose();
}

}  // namespace zelvo
