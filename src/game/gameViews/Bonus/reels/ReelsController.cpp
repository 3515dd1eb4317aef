/*
 * Builds the wheel group and passes its start and stop on to the parts that carry them out. The
 * view holds the pieces and gives access to the three that turn; the model reaches them through
 * the view to brake them. initClass has to come first, since starting and stopping do nothing
 * without a view and a model.
 */
#include "gameViews/Bonus/reels/ReelsController.h"

#include "gameViews/Bonus/reels/BigReel.h"
#include "gameViews/Bonus/reels/ReelCenter.h"
#include "gameViews/Bonus/reels/ReelCover.h"
#include "gameViews/Bonus/reels/ReelStar.h"
#include "gameViews/Bonus/reels/ReelsModel.h"
#include "gameViews/Bonus/reels/ReelsView.h"
#include "gameViews/Bonus/reels/SmallReel.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ReelsController::ReelsController() = default;
ReelsController::~ReelsController() = default;

void ReelsController::initClass(const std::shared_ptr<void>& /*params*/) {
    view_ = std::make_shared<ReelsView>();
    view_->touchable(false);
    model_ = std::make_shared<ReelsModel>();
    // The model keeps only a weak reference, so the view's lifetime stays with this class and the
    // view's other holders.
    model_->initClass(view_);

    center_ = std::make_shared<ReelCenter>();
    center_->initClass();
    view_->addChild(center_);

    auto big = std::make_shared<BigReel>();
    big->initClass();
    view_->addChild(big);
    // Registered as well as added: the model and moveReels find the turning pieces through these
    // setters, while the cover and the cap need no later access.
    view_->bigReel(big);

    auto small = std::make_shared<SmallReel>();
    small->initClass();
    view_->addChild(small);
    view_->smallReel(small);

    auto cover = std::make_shared<ReelCover>();
    cover->initClass();
    view_->addChild(cover);

    auto star = std::make_shared<ReelStar>();
    star->initClass();
    view_->addChild(star);
    view_->starReel(star);

    if (auto cap = MainTextureUI::createImgByName(MainTextureUI::ZELVO_REEL_CENTER_CENTER)) {
        cap->x(-cap->width() / 2);
        cap->y(-cap->height() / 2);
        view_->addChild(cap);
    }
}

void ReelsController::moveReels() {
    if (!view_) return;
    view_->smallReel()->moveReel();
    view_->bigReel()->moveReel();
    view_->starReel()->moveReel();
    // The sound runs until the model's stopEnd silences it, once both value wheels stand.
    barrel_sounds::play(EmbdedSounds::ZELVO_REEL_WOOD_SPIN);
}

void ReelsController::stopReel(std::function<void()> callback) {
    if (model_) model_->stopReel(std::move(callback));
}

void ReelsController::dispose() {
    if (center_) center_->dispose();
    center_.reset();
    // Goes before the view, because the model takes its volume listener off the view while
    // disposing.
    if (model_) model_->dispose();
    model_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    view_.reset();
}

}  // namespace zelvo
