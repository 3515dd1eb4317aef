/*
 * Gathers quads of equal state into one indexed triangle list, so that a run of them costs a
 * single SDL_RenderGeometry call. add() draws the pending run first when the new quad's state
 * differs, and flush() passes the run to drawRun(), which sets clip, filter and blend mode before
 * drawing. Quads are drawn in the order they were added. Code that draws past the batcher or
 * switches the render target has to call flush() first.
 */
#include "platform/render/QuadBatcher.h"

namespace platform::render {

namespace {
// SDL_Rect has no operator==, so the optionals are compared by hand; two absent clips count as
// equal.
bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}
}  // namespace

bool BatchState::operator==(const BatchState& other) const {
    return texture == other.texture && blend == other.blend && smoothing == other.smoothing &&
           sameRect(clip, other.clip);
}

void QuadBatcher::add(const BatchState& state, const QuadVertices& quad) {
    if (!vertices_.empty() && !(state == state_)) flush();
    if (vertices_.empty()) state_ = state;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
    // Two triangles share the edge from top-right to bottom-left. The second quad of a run has
    // base 4 and adds 4, 5, 6, 5, 7, 6.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    ++quads_;
}

void QuadBatcher::flush() {
    if (vertices_.empty()) return;
    drawRun(renderer_, state_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
            static_cast<int>(indices_.size()));
    ++drawCalls_;
    if (recording_) recording_->push_back(RecordedRun{state_, vertices_, indices_});
    vertices_.clear();
    indices_.clear();
}

void drawRun(SDL_Renderer* renderer, const BatchState& state, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount) {
    if (state.clip) {
        SDL_RenderSetClipRect(renderer, &*state.clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    const SDL_BlendMode mode = sdlBlendMode(state.blend);
    if (state.texture) {
        SDL_ScaleMode wanted = state.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(state.texture, &current);
        if (current != wanted) {
            // The filter is texture state that SDL applies at once: draw what is queued first.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(state.texture, wanted);
        }
        SDL_SetTextureBlendMode(state.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, state.texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace platform::render
