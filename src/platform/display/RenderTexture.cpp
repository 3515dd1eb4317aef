/*
 * Passes drawing, clearing and reading to one installed backend shared by all render textures, and
 * does the counting and the clear-before-draw rule itself. Calls on a disposed texture return
 * early without counting.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

namespace {
// A function-local static is built on first use, so the backend can be installed even during the
// start-up of other globals.
std::shared_ptr<RenderTextureBackend>& installed() {
    static std::shared_ptr<RenderTextureBackend> backend;
    return backend;
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(double width, double height, bool persistent, double scale) {
    // Uses new because the constructor is private and std::make_shared could not reach it.
    std::shared_ptr<RenderTexture> t(new RenderTexture());
    initRoot(*t, width, height, scale);
    t->renderTarget(true);
    t->persistent_ = persistent;
    return t;
}

void RenderTexture::backend(std::shared_ptr<RenderTextureBackend> backend) { installed() = std::move(backend); }
const std::shared_ptr<RenderTextureBackend>& RenderTexture::backend() { return installed(); }

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha) {
    if (disposed()) return;
    // clear counts as well, so a draw into a non-persistent texture outside a bundle raises
    // drawCount_ by 2.
    if (!persistent_ && !bundling_) clear();
    ++drawCount_;
    pixelsChanged();
    if (auto& b = installed()) b->draw(*this, object, matrix ? *matrix : object.transformationMatrix(), alpha);
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    if (disposed()) return;
    if (!persistent_) clear();
    // The earlier value is put back, not false, so a nested bundle does not end the outer one. It
    // is restored on an exception too, or later single draws would no longer clear first.
    bool was = bundling_;
    bundling_ = true;
    try {
        if (drawing) drawing();
    } catch (...) {
        bundling_ = was;
        throw;
    }
    bundling_ = was;
}

std::vector<std::uint32_t> RenderTexture::readPixels() {
    if (disposed()) return {};
    if (auto& b = installed()) return b->readPixels(*this);
    return {};
}

void RenderTexture::clear(std::uint32_t argb) {
    if (disposed()) return;
    ++drawCount_;
    pixelsChanged();
    if (auto& b = installed()) b->clear(*this, argb);
}

}  // namespace platform::display
