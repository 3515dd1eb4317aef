/*
 * Draws a cloud as two pictures and swaps both when the tournament state changes. initClass builds
 * them and subscribes through look_; every change goes through rebuild, which frees the old pair
 * before making the new one. The subscription must be released before the view goes away.
 */
#include "gameViews/Clouds/BaseCloudView.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

// The entry is kept by reference, so it must outlive the view.
BaseCloudView::BaseCloudView(const TextureEntry& head, double headX) : head_(head), headX_(headX) { touchable(false); }

BaseCloudView::~BaseCloudView() { look_.release(); }

bool BaseCloudView::tournamentSkin(bool isStarted, bool isLoadedResources) { return isStarted && isLoadedResources; }

bool BaseCloudView::currentSkin() {
    const auto& hub = TournamentUtils::getInstance();
    return tournamentSkin(hub.isStarted(), hub.isLoadedResources());
}

void BaseCloudView::initClass() {
    rebuild(currentSkin());
    // The callback holds a bare this, which is why both dispose and the destructor release look_.
    // Its argument is ignored, and the skin is read afresh from the hub.
    look_.follow([this](bool) { rebuild(currentSkin()); });
    if (TournamentUtils::getInstance().isStarted()) rebuild(currentSkin());
}

void BaseCloudView::rebuild(bool tournament) {
    tournament_ = tournament;
    freePictures();
    background_ = MainTextureUI::createImgByName(tournament ? MainTextureUI::TOURNAMENT_FREE_SPIN_CLUD_BG
                                                            : MainTextureUI::FREE_SPEENS_CLOUD);
    if (background_) addChild(background_);
    heading_ = MainTextureUI::createImgByName(head_);
    if (heading_) {
        addChild(heading_);
        heading_->x(headX_);
        heading_->y(tournament ? TOURNAMENT_HEAD_Y : HEAD_Y);
    }
}

void BaseCloudView::freePictures() {
    for (auto* p : {&background_, &heading_}) {
        if (!*p) continue;
        // An absent picture was never added, so it is skipped above; the pointer is emptied
        // afterwards, which makes a second call harmless.
        removeChild(p->get(), true);
        p->reset();
    }
}

void BaseCloudView::dispose() {
    look_.release();
    freePictures();
    Sprite::dispose();
}

}  // namespace zelvo
