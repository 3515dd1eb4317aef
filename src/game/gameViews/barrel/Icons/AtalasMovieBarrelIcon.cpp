/*
 * Ties the icon's movie to the display list, a completion listener and the juggler that advances
 * it. createNewImg sets up these links and releaseMovie undoes them, before each new movie and on
 * dispose. Subclasses start the movie through play and decide in movieEnded what follows.
 */
#include "gameViews/barrel/Icons/AtalasMovieBarrelIcon.h"

#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "platform/display/Director.h"
#include "utils/globals/InterfaceMagicVars.h"

namespace zelvo {

namespace pd = platform::display;

void AtalasMovieBarrelIcon::createNewImg(int image_number) {
    releaseMovie();
    movie_ = BarrelArt::movie(fBarrelSlot::artName(image_number));
    // Without a movie the icon stays empty, and play, stopAnimation and newImagePosition do
    // nothing.
    if (!movie_) return;
    movie_->stop();
    movie_->loop(false);
    addChild(movie_);
    completeListener_ = movie_->addEventListener(pd::MovieClip::COMPLETE, [this] { movieEnded(); });
    if (auto* director = pd::Director::current()) director->juggler().add(movie_);
    newImagePosition();
}

void AtalasMovieBarrelIcon::newImagePosition() {
    if (movie_) place(*movie_);
}

void AtalasMovieBarrelIcon::play(bool rewind) {
    if (!movie_) return;
    movie_->fps(InterfaceMagicVars::BARREL_SLOT_ICON_FRAME_SPEED);
    if (rewind) movie_->currentFrame(0);
    movie_->play();
}

void AtalasMovieBarrelIcon::stopAnimation() {
    if (movie_) movie_->stop();
}

void AtalasMovieBarrelIcon::releaseMovie() {
    if (!movie_) return;
    // The listener captures this icon, so it must not outlast it on a movie that is still held
    // elsewhere.
    movie_->removeEventListener(completeListener_);
    if (auto* director = pd::Director::current()) director->juggler().remove(movie_.get());
    removeChild(movie_.get(), true);
    movie_.reset();
}

void AtalasMovieBarrelIcon::dispose() {
    releaseMovie();
    pBarrelSlot::dispose();
}

}  // namespace zelvo
