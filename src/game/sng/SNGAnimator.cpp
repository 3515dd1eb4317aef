/*
 * Builds whole frame pictures on one shared canvas, makes textures of them and steps a frame
 * number along a named range. A frame adds to what the canvas already holds, so pictures must
 * first be asked for in rising order from 1, as updateTextures does. Playback is separate from the
 * pictures: it only moves _currentFrame.
 */
#include "sng/SNGAnimator.h"

#include <algorithm>

namespace zelvo {

using platform::display::Texture;
using platform::media::Bitmap;

namespace {

// Copies `from` into `to` with its top-left corner at (x, y), every channel as it is, cut at the
// edges of `to`.
void copyInto(Bitmap& to, const Bitmap& from, std::uint32_t x, std::uint32_t y) {
    // Compared as unsigned before the int conversions below, so an offset past the edge can't turn
    // negative there.
    if (x >= std::uint32_t(to.width) || y >= std::uint32_t(to.height)) return;
    const int w = std::min(from.width, to.width - int(x));
    const int h = std::min(from.height, to.height - int(y));
    for (int row = 0; row < h; ++row) {
        const auto* src = &from.pixels[std::size_t(row) * std::size_t(from.width)];
        std::copy(src, src + w, &to.pixels[(std::size_t(y) + std::size_t(row)) * std::size_t(to.width) + x]);
    }
}

}  // namespace

SNGAnimator::SNGAnimator(std::shared_ptr<const SNGObject> object)
    : _ambObject(object ? std::move(object) : std::make_shared<const SNGObject>()),
      _sourceBitmap(int(_ambObject->width + _ambObject->xOffset), int(_ambObject->height + _ambObject->yOffset), 0) {
    if (_ambObject->firstData) copyInto(_sourceBitmap, *_ambObject->firstData, 0, 0);
    // Written directly because addState wants startFrame below totalFrames and would refuse {1, 1}
    // for a one-frame animation.
    _states[DEFAULT_STATE] = {1, totalFrames()};
}

SNGAnimator::~SNGAnimator() { dispose(); }

void SNGAnimator::compose(int frame) {
    if (_cached.count(frame)) return;
    const auto index = std::size_t(frame - 1);
    if (index < _ambObject->sheetItems.size() && _ambObject->sheetItems[index])
        copyInto(_sourceBitmap, *_ambObject->sheetItems[index], _ambObject->xOffset, _ambObject->yOffset);
    // Keeps a copy, since the next frame draws over the canvas.
    _cached.emplace(frame, _sourceBitmap);
}

const Bitmap& SNGAnimator::GetFrameBitmap(int frame) {
    // The canvas returned here changes with later frames; a kept picture stays valid until
    // dispose.
    if (frame < 1 || frame > totalFrames()) return _sourceBitmap;
    compose(frame);
    return _cached.at(frame);
}

void SNGAnimator::updateTextures() {
    for (auto& texture : _textures) texture->dispose();
    _textures.clear();
    if (_sourceBitmap.empty()) return;
    for (int f = 1; f <= totalFrames(); ++f) {
        const auto& bitmap = GetFrameBitmap(f);
        _textures.push_back(Texture::fromPixels(bitmap.width, bitmap.height, bitmap.pixels));
    }
}

bool SNGAnimator::addState(const std::string& name, int startFrame, int endFrame) {
    if (!(startFrame > 0 && startFrame < totalFrames() && endFrame > 0 && endFrame <= totalFrames())) return false;
    _states[name] = {startFrame, endFrame};
    return true;
}

SNGAnimator::StateInfo SNGAnimator::getStateInfo(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? StateInfo{} : it->second;
}

void SNGAnimator::playState(const std::string& name) {
    if (!_states.count(name)) return;
    _currentState = name;
    _currentFrame = std::max(1, _states[name].startFrame);
    play();
}

void SNGAnimator::play() {
    // A second call must not start a second chain of steps. playState during playback therefore
    // only moves the frame, and the pending step goes on in the new range.
    if (playing_ || totalFrames() == 0) return;
    playing_ = true;
    scheduleStep();
}

void SNGAnimator::stop() {
    playing_ = false;
    step_.cancel();
}

void SNGAnimator::scheduleStep() {
    if (!platform::core::Runtime::current()) return;
    // 20 fps gives 50 ms; a rate above 1000 would give 0 and is raised to 1 ms.
    step_ = platform::core::TimeoutHandle(std::max(1, 1000 / std::max(1, defaultFps())), [this] {
        const auto range = getStateInfo(_currentState);
        // A range of 3 to 5 runs 3, 4, 5, 3.
        _currentFrame = _currentFrame >= range.endFrame ? std::max(1, range.startFrame) : _currentFrame + 1;
        if (playing_) scheduleStep();
    });
}

void SNGAnimator::dispose() {
    stop();
    for (auto& texture : _textures) texture->dispose();
    _textures.clear();
    _cached.clear();
}

}  // namespace zelvo
