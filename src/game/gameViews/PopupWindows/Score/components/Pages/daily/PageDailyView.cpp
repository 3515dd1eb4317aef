/*
 * Keeps a banner beside the daily board's rows in step with the player's amulet. init() takes the
 * held amulet and listens for its expiry; initListData() and that expiry both lead to
 * rebuildBanner(), which drops the old banner and builds either the owner's or the prize one. Only
 * the owner's banner has a timer, whose tick() refreshes the countdown. Disposal stops the
 * listening first, then removes the banner, then runs the base disposal.
 */
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyView.h"

#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "platform/canvas/Fonts.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/IAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/amulet/Amulet.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

void PageDailyView::init(std::int32_t position, std::int32_t zelvo) {
    // The amulet is looked up once, here; later builds only check its type and expiry again. With
    // no player or no resources held_ stays null and the prize banner is used.
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    held_ = resources ? resources->good_zelvo_amulet() : nullptr;
    if (held_)
        expiredListener_ = held_->addEventListener(AmuletVO::EVENT_EXPIRED, whileAlive(*this, [this] { rebuildBanner(); }));
    PageAllTimeView::init(position, zelvo);
}

void PageDailyView::initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo,
                                 ScoreUserPrototipe::CallBack friendCallBack) {
    // The base call comes first so that the rows are handled before the banner is placed in the
    // list.
    PageAllTimeView::initListData(items, position, zelvo, std::move(friendCallBack));
    rebuildBanner();
}

void PageDailyView::rebuildBanner() {
    if (!list_) return;
    // Must come before anything new is built: it stops the old timer and also resets owner_ and
    // the fields filled below.
    removeBanner();
    banner_ = std::make_shared<platform::display::Sprite>();
    // Decided afresh on each build, so an amulet that has expired since init() gives the prize
    // banner.
    owner_ = held_ && held_->type() == AmuletVO::TYPE_GOOD_ZELVO && !held_->isExpired();
    auto picture = MainTextureUI::createImgByName(owner_ ? MainTextureUI::GOOD_ZELVO_BANNER_2
                                                         : MainTextureUI::GOOD_ZELVO_BANNER_1);
    // The picture's centre line, kept for tick(). A picture 180 wide gives 90, and a countdown 60
    // wide then sits at x 60. Without a picture everything centres on 0.
    const double middle = picture ? picture->width() / 2 : 0;
    bannerMiddle_ = middle;
    if (picture) banner_->addChild(picture);
    const auto amulet = owner_ ? held_ : MainServerVars::scores().mDailyAmulet();
    if (amulet) {
        bannerAmulet_ = std::make_shared<Amulet>();
        bannerAmulet_->size(Amulet::SIZE_MIDDLE);
        bannerAmulet_->touchable(false);
        bannerAmulet_->init(amulet);
        bannerAmulet_->x(middle);
        bannerAmulet_->y(owner_ ? OWNER_AMULET_Y : PRIZE_AMULET_Y);
        banner_->addChild(bannerAmulet_);
    }
    if (owner_) {
        countdown_ = std::make_shared<platform::canvas::GpuTextField>(100, 35, "", platform::canvas::Fonts::ARIAL);
        InterfaceVars::setTextFieldStyle(*countdown_, InterfaceVars::USER_PROFILER_AMULET2);
        countdown_->fontSize(17);
        countdown_->bold(false);
        // The width follows the text, which is why tick() has to centre the field again after each
        // change.
        countdown_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
        countdown_->touchable(false);
        countdown_->y(COUNTDOWN_Y);
        countdown_->x(middle - countdown_->width() / 2);
        banner_->addChild(countdown_);
        timer_ = std::make_shared<platform::core::Timer>(1000);
        timer_->addEventListener(platform::core::Timer::TIMER, whileAlive(*this, [this] { tick(); }));
        timer_->start();
    }
    banner_->x(BANNER_X);
    list_->addBanner(banner_);
}

void PageDailyView::tick() {
    if (!countdown_ || !held_ || !banner_) return;
    const auto left = held_->getExpireTime();
    // At -1 there is no time to show, so the last text stays.
    if (left == -1) return;
    countdown_->text(TimeHelper::getTimeLeft(static_cast<double>(left)));
    countdown_->x(bannerMiddle_ - countdown_->width() / 2);
}

void PageDailyView::removeBanner() {
    if (timer_) {
        timer_->stop();
        // Dropping the listeners as well as stopping means the old timer can't call tick() on a
        // later banner.
        timer_->removeEventListeners();
    }
    timer_.reset();
    countdown_.reset();
    bannerAmulet_.reset();
    // The list's slot is emptied only if it still holds this banner; a banner that never reached
    // the slot, or was replaced there, is disposed directly.
    if (banner_ && list_ && list_->banner() == banner_) list_->addBanner(nullptr);  // frees it
    else if (banner_) banner_->dispose();
    banner_.reset();
    owner_ = false;
}

void PageDailyView::stopFollowing() {
    if (held_ && expiredListener_) held_->removeEventListener(expiredListener_);
    expiredListener_ = 0;
    held_.reset();
}

void PageDailyView::dispose() {
    // Done first so that an expiry can't build a new banner during teardown; removeBanner() then
    // still has list_ to work with.
    stopFollowing();
    removeBanner();
    PageAllTimeView::dispose();
}

}  // namespace zelvo
