/*
 * Stacks a base picture and eight overlays, then cross-fades the overlays by angle; a key without
 * a picture leaves an empty slot that the fade skips.
 */
#include "gameViews/Bonus/reels/ReelRuby.h"

#include <cmath>
#include <numbers>

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace {
std::shared_ptr<platform::display::Image> stone(int key) {
    const auto entry = MainTextureUI::ZELVO_REEL_RUBY.find(key);
    if (entry == MainTextureUI::ZELVO_REEL_RUBY.end()) return nullptr;
    auto image = MainTextureUI::createImgByName(entry->second);
    if (image) image->x(-ReelRuby::mRubyWidth / 2);
    return image;
}
}  // namespace

void ReelRuby::initClass() {
    // Added first so that it lies under the overlays. Past 7 * pi/4 only overlay 7 is fading and
    // nothing else fades in, so the first stone shows through from here.
    base_ = stone(0);
    if (base_) addChild(base_);
    for (int k = 0; k < STONES; ++k) {
        overlays_[static_cast<std::size_t>(k)] = stone(k);
        if (overlays_[static_cast<std::size_t>(k)]) addChild(overlays_[static_cast<std::size_t>(k)]);
    }
    changeRubyAlpha(0);
}

void ReelRuby::changeRubyAlpha(double angle) {
    const double x = angle / (std::numbers::pi / 4);
    for (int k = 0; k < STONES; ++k) {
        // At angle 3*pi/8, x is 1.5: overlays 1 and 2 get 0.5 each and the others 0.
        const double distance = std::abs(k - x);
        const double alpha = distance < 1 ? 1 - distance : 0;
        alphas_[static_cast<std::size_t>(k)] = alpha;
        if (const auto& overlay = overlays_[static_cast<std::size_t>(k)]) overlay->alpha(alpha);
    }
}

}  // namespace zelvo
