/*
 * Builds the animated picture of a flying scatter point and hands it to the juggler. The created
 * callback comes last, when the movie is already a child of the view, so whoever starts the motion
 * finds the picture in place. dispose() undoes the juggler entry before the base class disposes
 * the rest.
 */
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectView.h"

#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "platform/display/Director.h"
#include "utils/globals/InterfaceMagicVars.h"

namespace zelvo {

namespace pd = platform::display;

void ZelvoFlyEffectView::initClass(const std::string& type, std::function<void()> created) {
    type_ = type;
    // Any type other than red, an empty one included, gets the blue symbol.
    const int symbol = type == ZelvoFlyEffectController::RED ? BarrelSlotShaft::sScatterRedName
                                                              : BarrelSlotShaft::sScatterBlueName;
    movie_ = BarrelArt::movie(fBarrelSlot::artName(symbol));
    if (movie_) {
        movie_->x(PICTURE_OFFSET);
        movie_->y(PICTURE_OFFSET);
        movie_->fps(InterfaceMagicVars::BARREL_SLOT_ICON_FRAME_SPEED);
        movie_->loop(true);
        movie_->currentFrame(0);
        movie_->play();
        addChild(movie_);
        if (auto* director = pd::Director::current()) director->juggler().add(movie_);
    }
    // Called even when no movie could be made; the flight then goes on with an empty view.
    if (created) created();
}

void ZelvoFlyEffectView::dispose() {
    if (movie_) {
        movie_->stop();
        if (auto* director = pd::Director::current()) director->juggler().remove(movie_.get());
        // Dropped only after the juggler entry is removed, since the removal needs the pointer; a
        // second dispose() then skips this block.
        movie_.reset();
    }
    pd::Sprite::dispose();
}

}  // namespace zelvo
