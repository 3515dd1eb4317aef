#include "gameViews/Clouds/BaseCloudView.h"

#include "gameViews/footer/FooterPicture.h"

namespace zelvo {

BaseCloudView::BaseCloudView(std::string headName, double headX) : headName_(std::move(headName)), headX_(headX) {
    touchable(false);
}

bool BaseCloudView::tournamentSkin(bool isStarted, bool isLoadedResources) { return isStarted && isLoadedResources; }

void BaseCloudView::initClass(bool tournament) { rebuild(tournament); }

void BaseCloudView::rebuild(bool tournament) {
    freePictures();
    background_ = addChild(FooterPicture::make(tournament ? TOURNAMENT_FREE_SPIN_CLUD_BG : FREE_SPEENS_CLOUD,
                                               CLOUD_WIDTH, CLOUD_HEIGHT, tournament ? 0x4A2A5A : 0x39506E));
    heading_ = addChild(FooterPicture::make(headName_, 260, 60, 0xE6A582));
    heading_->x(headX_);
    heading_->y(tournament ? TOURNAMENT_HEAD_Y : HEAD_Y);
}

void BaseCloudView::freePictures() {
    for (auto* p : {&background_, &heading_}) {
        if (!*p) continue;
        removeChild(*p, true);
        p->reset();
    }
}

void BaseCloudView::dispose() {
    freePictures();
    Sprite::dispose();
}

}  // namespace zelvo
