// Frame cost of drawing a game-like scene headless at 1100 x 724 on llvmpipe: our whole pipeline
// (tree walk, transforms, batching, draw, flush) against the floor, the same quads with
// precomputed vertices handed to raw SDL_RenderGeometry, one call per run of texture, blend and
// clip, exactly the runs our batcher makes. Each frame ends with glFinish, so the figures hold
// the rasteriser's work. Run with LP_NUM_THREADS=8 (the default here when unset).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/render/DisplayRenderer.h"

using namespace platform;
using display::Image;
using display::Sprite;
using display::Texture;

namespace {

// A picture with soft-edged shapes in it, as atlas art has.
std::vector<std::uint32_t> artPixels(int w, int h, std::uint32_t seed) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int cx = x % 128 - 64, cy = y % 128 - 64;
            const double r = std::sqrt(double(cx * cx + cy * cy));
            const auto a = static_cast<std::uint32_t>(std::clamp(255.0 - (r - 50) * 16, 0.0, 255.0));
            const std::uint32_t c = (seed * 2654435761u) ^ static_cast<std::uint32_t>(x * 7 + y * 13);
            px[static_cast<std::size_t>(y) * w + x] = display::Texture::premultiply((a << 24) | (c & 0xFFFFFF));
        }
    }
    return px;
}

struct Scene {
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1100, 724, 0x202020);
    std::shared_ptr<Texture> atlasA = Texture::fromPixels(1024, 1024, artPixels(1024, 1024, 1));
    std::shared_ptr<Texture> atlasB = Texture::fromPixels(512, 512, artPixels(512, 512, 2));
    std::vector<std::shared_ptr<Texture>> texts;

    std::shared_ptr<Texture> cellA(int i) {
        return Texture::fromTexture(atlasA, display::Rectangle((i % 8) * 128, ((i / 8) % 8) * 128, 128, 128));
    }
    std::shared_ptr<Texture> cellB(int i) {
        return Texture::fromTexture(atlasB, display::Rectangle((i % 4) * 128, ((i / 4) % 4) * 128, 128, 128));
    }

    Scene() {
        // 70 panels and tiles of the second atlas behind everything.
        for (int i = 0; i < 70; ++i) {
            auto tile = stage->addChild(std::make_shared<Image>(cellB(i)));
            tile->x((i % 10) * 110);
            tile->y((i / 10) * 104);
            tile->scale(0.9);
        }
        // Five drums: clipped windows of 12 symbols each from the first atlas, turning.
        for (int d = 0; d < 5; ++d) {
            auto drum = stage->addChild(std::make_shared<Sprite>());
            drum->x(354);
            drum->y(95 + 107 * d);
            drum->clipRect(display::Rectangle(0, 0, 392, 100));
            for (int i = 0; i < 12; ++i) {
                auto symbol = drum->addChild(std::make_shared<Image>(cellA(i + d)));
                symbol->x(-50 + i * 40.5 + d * 7.25);
                symbol->y(4);
                symbol->scale(0.72);
            }
        }
        // 240 icons of the first atlas in the side panels (rows of players, badges, coins).
        for (int i = 0; i < 240; ++i) {
            auto icon = stage->addChild(std::make_shared<Image>(cellA(i)));
            const int panel = i / 120, k = i % 120;
            icon->x((panel ? 770 : 10) + (k % 8) * 40);
            icon->y(20 + (k / 8) * 36);
            icon->scale(0.3);
        }
        // 100 flying points: rotated, tinted, half transparent.
        for (int i = 0; i < 100; ++i) {
            auto point = stage->addChild(std::make_shared<Image>(cellA(i)));
            point->pivotX(64);
            point->pivotY(64);
            point->x(60 + (i * 97) % 980);
            point->y(40 + (i * 53) % 640);
            point->rotation(i * 0.31);
            point->scale(0.2 + (i % 5) * 0.05);
            point->color(0xFFFFFF - 0x030507 * static_cast<std::uint32_t>(i));
            point->alpha(0.5 + (i % 6) * 0.1);
        }
        // 30 buttons: a panel of the second atlas and a text-sized texture of its own.
        for (int i = 0; i < 30; ++i) {
            auto panel = stage->addChild(std::make_shared<Image>(cellB(i)));
            panel->x(20 + (i % 6) * 180);
            panel->y(560 + (i / 6) * 30);
            panel->scaleX(1.3);
            panel->scaleY(0.25);
            texts.push_back(Texture::fromPixels(160, 28, artPixels(160, 28, 100 + i)));
            auto label = stage->addChild(std::make_shared<Image>(texts.back()));
            label->x(30 + (i % 6) * 180);
            label->y(562 + (i / 6) * 30);
        }
    }
};

struct Bench {
    render::Renderer renderer{render::RendererOptions{render::TargetKind::Headless, 1100, 724}};
    render::DisplayRenderer display{renderer};
    Scene scene;
    std::vector<render::RecordedRun> runs;

    Bench() {
        // Upload every texture once and keep the runs of one frame for the floor.
        display.renderStage(*scene.stage);
        renderer.batcher().record(&runs);
        display.renderStage(*scene.stage);
        renderer.batcher().record(nullptr);
        renderer.finish();
    }
    static Bench& get() {
        static Bench bench;
        return bench;
    }
};

void countFrames(benchmark::State& state, std::size_t drawCalls, std::size_t quads) {
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FramePipeline(benchmark::State& state) {
    Bench& b = Bench::get();
    auto& batcher = b.renderer.batcher();
    std::size_t calls = 0, quads = 0;
    for (auto _ : state) {
        batcher.resetCounters();
        b.display.renderStage(*b.scene.stage);
        b.renderer.finish();
        calls = batcher.drawCalls();
        quads = batcher.quads();
    }
    countFrames(state, calls, quads);
}
BENCHMARK(BM_FramePipeline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameFloor(benchmark::State& state) {
    Bench& b = Bench::get();
    std::size_t quads = 0;
    for (const auto& run : b.runs) quads += run.vertices.size() / 4;
    for (auto _ : state) {
        b.renderer.clear(0xFF000000);
        for (const auto& run : b.runs)
            render::drawRun(b.renderer.sdl(), run.state, run.vertices.data(), static_cast<int>(run.vertices.size()),
                            run.indices.data(), static_cast<int>(run.indices.size()));
        b.renderer.finish();
    }
    countFrames(state, b.runs.size(), quads);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The display tree's walk alone (matrices, alphas, clips, quads), without the renderer.
void BM_TreeWalkOnly(benchmark::State& state) {
    Bench& b = Bench::get();
    display::QuadCollector collector;
    for (auto _ : state) {
        collector.quads.clear();
        display::RenderSupport::renderTree(*b.scene.stage, collector);
        benchmark::DoNotOptimize(collector.quads.data());
    }
    state.counters["quads"] = static_cast<double>(collector.quads.size());
}
BENCHMARK(BM_TreeWalkOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "8", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
