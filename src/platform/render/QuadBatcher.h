#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/BlendMode.h"

namespace platform::render {

// The four corners of a quad in target pixels, in the order top-left, top-right, bottom-left,
// bottom-right of the source picture, with premultiplied vertex colours.
struct QuadVertices {
    SDL_Vertex v[4];
};

// What one SDL_RenderGeometry call draws: quads of one texture, blend mode, smoothing and clip.
struct BatchState {
    SDL_Texture* texture = nullptr;  // nullptr: solid colour
    BlendMode blend = BlendMode::Normal;
    bool smoothing = true;
    std::optional<SDL_Rect> clip;  // in target pixels

    bool operator==(const BatchState& other) const;
};

// One run of quads as handed to SDL: what the batcher drew in one call.
struct RecordedRun {
    BatchState state;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Collects consecutive quads that share a BatchState and hands each run to SDL_RenderGeometry in
// one call. A change of texture, blend mode, smoothing or clip ends the run.
class QuadBatcher {
public:
    explicit QuadBatcher(SDL_Renderer* renderer) : renderer_(renderer) {}

    void add(const BatchState& state, const QuadVertices& quad);
    // Draws the pending run, if any.
    void flush();

    // Counters since the last reset: draw calls made and quads drawn.
    std::size_t drawCalls() const { return drawCalls_; }
    std::size_t quads() const { return quads_; }
    void resetCounters() { drawCalls_ = quads_ = 0; }

    // Keeps a copy of every run drawn from now on in `runs` (nullptr stops); for measuring the
    // batcher against raw SDL calls.
    void record(std::vector<RecordedRun>* runs) { recording_ = runs; }

private:
    SDL_Renderer* renderer_;
    BatchState state_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t drawCalls_ = 0;
    std::size_t quads_ = 0;
    std::vector<RecordedRun>* recording_ = nullptr;
};

// Draws one run of quads as QuadBatcher does, with SDL state set for `state`: the floor that the
// batcher's cost is measured against.
void drawRun(SDL_Renderer* renderer, const BatchState& state, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount);

}  // namespace platform::render
