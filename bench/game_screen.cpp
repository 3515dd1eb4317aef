// The real game screen, built in-process on the stand-in server's login and spin answers and drawn
// headless at 1100x724 on llvmpipe (LP_NUM_THREADS=8 unless set), one frame an iteration on the
// virtual clock. Every frame ends with the rasteriser's work done (as the client's virtual clock
// does), so the time per frame is all of it; `main_ms` is the main thread's own CPU time.
//
//   BM_GameScreenAtRest        the screen after start-up, nothing pressed
//   BM_GameScreenSpin          spins back to back (the right arrow pressed whenever the drums
//                              stand): drums at full speed, win lines, count-ups, a flying point
//   BM_GameScreenErrorWindow   the error window of a failed spin over the screen
//   BM_GameScreenGiftsWindow   the received-gifts window with twelve gifts, at rest
//   BM_GameScreenSendTalisman  the send-talisman window over the screen with 500 invitable
//                              friends (their pictures from the Graph stand-in), scrolled a row
//                              line a frame
//   BM_GameScreenSendFreeSilver the free-silver window with 300 invitable friends, the first 50
//                              ticked, scrolled a row line a frame
//   BM_GameScreenChatWindow    the chat window open in a playing chain over a history of 300
//                              lines, at rest (its text must not be drawn again each frame)
//   BM_GameScreenRowNotices    the friends tab with four friends' rows, each showing a bubble
//                              (big win or bonus-wheel win) renewed every second, and new
//                              bubbles made as earlier ones fade out
//   BM_GameScreenFloor         the quads of one spin frame drawn by raw SDL_RenderGeometry calls,
//                              as bench_frame's floor does
//   BM_WindowTour              one pass over start-up, a spin with a win and every window of the
//                              game screen, each opened for the first time: the longest frame on
//                              the wall clock (`max_ms`), and what it was doing, printed. Run it
//                              alone (--benchmark_filter=WindowTour) for first openings to be first.
//
// The screen at rest and the spins run both ways, side by side: `/damage:1` draws only what
// changed in each frame onto the last one (the client's way), `/damage:0` the whole stage in every
// frame that changed. Every other benchmark draws the damage.
//
// Counters per frame: draw calls, quads, texture uploads and heap allocations (operator new),
// the output pixels drawn (`pixels`) and the rectangles they were drawn in (`rects`), and the
// longest frame (`max_ms`).
//
// With ZELVO_TRACE_ALLOCATIONS=1 the allocations of the measured frames are also grouped by their
// call stacks, and the commonest stacks are printed at the end (as executable offsets, for
// `addr2line -f -C -i -e bench_game_screen`; other libraries by name and offset).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/support/DevServer.h"
#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "core/assets/enums/AssetTextureEnums.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletController.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletView.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverView.h"
#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"
#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "ui/components/list/IScrollContainer.h"
#include "utils/Facebook/FacebookConnect.h"
#include "platform/device/DeviceSettings.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Host.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/connections/SoketConnect.h"
#include "utils/settings/ZelvoSettings.h"

// Every heap allocation of the program, counted (the rasteriser's threads allocate with malloc).
// The replaced operators pair malloc with free; GCC, seeing the library's own new inlined, would
// warn about every delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<bool> gTracing{false};  // the allocation tracer is recording

// The allocation tracer: call stacks of the allocations made while `tracing` is set.
class AllocationTrace {
  public:
    using Stack = std::array<void*, 28>;
    static AllocationTrace& get() {
        static AllocationTrace* trace = new AllocationTrace;
        return *trace;
    }
    bool enabled() const { return enabled_; }
    void tracing(bool on) { gTracing.store(on && enabled_, std::memory_order_relaxed); }
    void record() {
        thread_local bool inside = false;
        if (inside) return;
        inside = true;
        Stack stack{};
        backtrace(stack.data(), static_cast<int>(stack.size()));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++stacks_[stack];
        }
        inside = false;
    }
    void print(std::uint64_t frames) {
        tracing(false);
        std::vector<std::pair<std::uint64_t, Stack>> sorted;
        for (const auto& [stack, count] : stacks_) sorted.emplace_back(count, stack);
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::fprintf(stderr, "allocations by call stack over %llu frames:\n", static_cast<unsigned long long>(frames));
        for (std::size_t i = 0; i < sorted.size() && i < 40; ++i) {
            std::fprintf(stderr, "%.2f a frame:", static_cast<double>(sorted[i].first) / static_cast<double>(frames ? frames : 1));
            // Frame 0 is record(), frame 1 operator new.
            for (std::size_t f = 2; f < sorted[i].second.size() && sorted[i].second[f]; ++f) {
                Dl_info info{};
                void* at = sorted[i].second[f];
                if (dladdr(at, &info) && info.dli_fbase) {
                    const char* name = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
                    std::fprintf(stderr, " %s+0x%lx", name ? name + 1 : "?",
                                 static_cast<unsigned long>(static_cast<char*>(at) - static_cast<char*>(info.dli_fbase) - 1));
                } else {
                    std::fprintf(stderr, " %p", at);
                }
            }
            std::fprintf(stderr, "\n");
        }
        stacks_.clear();
    }

  private:
    AllocationTrace() : enabled_(std::getenv("ZELVO_TRACE_ALLOCATIONS") != nullptr) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before any allocation is traced
    }
    bool enabled_;
    std::mutex mutex_;
    std::map<Stack, std::uint64_t> stacks_;
};
}  // namespace
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTracing.load(std::memory_order_relaxed)) AllocationTrace::get().record();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using platform::json::Json;
using testsupport::DevServer;
using Clock = std::chrono::steady_clock;

constexpr int kKeyRight = 39;
constexpr int kKeyEscape = 27;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The client as main() builds it, on the virtual clock, against the stand-in server.
struct Client {
    DevServer& server;
    std::unique_ptr<platform::render::Host> host;
    std::unique_ptr<platform::net::HttpClient> http;
    std::unique_ptr<platform::media::AudioMixer> audio;
    std::unique_ptr<platform::media::ImageDecoder> decoder;
    std::unique_ptr<platform::media::StandardFetcher> fetcher;
    std::shared_ptr<zelvo::Zelvo> app;

    // The longest frame since the client was made, on the wall clock, and what it was doing.
    struct Longest {
        double ms = 0;
        std::string doing;
        int frameOfStep = 0;
        std::uint64_t uploads = 0, uploadedBytes = 0, madeAtUpload = 0, decodedHere = 0;
        // Of the frame: making pixels at uploads, the uploads themselves, the stage's drawing
        // (both included), presenting it, and the wait for the rasteriser at its end.
        double makeMs = 0, uploadMs = 0, renderMs = 0, presentMs = 0, waitMs = 0;
        double startedAt = 0;  // the steady clock's seconds at the frame's start (for a profile's samples)
    };
    std::string doing = "start-up to the game screen";
    int frameOfStep = 0;
    std::map<std::string, Longest> longestOf;  // by what the frames did
    // Names what the frames from now on do, for the longest frame's report.
    void step(std::string what) {
        doing = std::move(what);
        frameOfStep = 0;
    }

    // Made at the first benchmark's start and ended by main(), while the program's own statics
    // (the tweens' transitions among them) still stand.
    static std::unique_ptr<Client>& instance() {
        static std::unique_ptr<Client> client;
        return client;
    }
    static Client& get() {
        auto& client = instance();
        if (!client) client = std::make_unique<Client>(startServer());
        return *client;
    }

    static DevServer& startServer() {
        static const std::string source = std::string(ZELVO_SOURCE_DIR);
        setenv("ZELVO_SOURCE_DIR", source.c_str(), 0);
        DevServer& s = DevServer::shared();
        s.reset();
        // No welcome or daily bonus window over the screen: the benchmark measures the game screen.
        s.control("POST", "game/bonus", Json{{"kind", nullptr}, {"times", 100000}});
        // Every spin the same small win (three of a kind on the middle line, a scatter of either
        // colour), and silver enough for all of them.
        s.control("POST", "game/vadar",
                  Json{{"answer",
                        {{"fistLine", {2, 4, 5, 6, 7}},
                         {"secondLine", {3, 3, 3, 2, 4}},
                         {"thirdLine", {6, 0, 8, 1, 2}},
                         {"totalSilver", 1000000}}},
                       {"times", 100000}});
        return s;
    }

    explicit Client(DevServer& s) : server(s) {
        const fs::path settingsFile = fs::temp_directory_path() / ("bench-game-screen-" + std::to_string(getpid()) + ".json");
        std::ofstream(settingsFile) << Json{{"apiBase", s.url("/")},
                                            {"liveHost", "127.0.0.1"},
                                            {"livePort", s.port()},
                                            {"graphBase", s.url("/graph/")},
                                            {"display", "headless"},
                                            {"devices", {{"device", {{"description", "Linux x86_64"},
                                                                     {"uniqueId", "bench-" + std::to_string(getpid())}}}}}}
                                           .dump(2);
        zelvo::ZelvoSettings settings = zelvo::ZelvoSettings::fromFile(settingsFile.string());
        fs::remove(settingsFile);
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(settings.deviceSettings()));
        platform::render::HostOptions options;
        options.headless = true;
        options.virtualClock = true;
        host = std::make_unique<platform::render::Host>(options);
        zelvo::BitmapUtils::renderer(&host->displayRenderer());
        http = std::make_unique<platform::net::HttpClient>(host->runtime());
        audio = std::make_unique<platform::media::AudioMixer>();
        decoder = std::make_unique<platform::media::ImageDecoder>(host->runtime());
        fetcher = std::make_unique<platform::media::StandardFetcher>(host->runtime(), http.get());
        app = zelvo::Zelvo::create(host->director(), settings);
        // Start-up: preloader, login, the game screen, until the drums can spin.
        const auto deadline = Clock::now() + std::chrono::seconds(120);
        while (!canSpin()) {
            if (Clock::now() > deadline) throw std::runtime_error("the game screen did not come up");
            frame();
        }
        for (int i = 0; i < 96; ++i) frame();
    }

    ~Client() {
        zelvo::SoketConnect::socket(nullptr);
        if (app && app->scene()) app->scene()->removeFromParent(true);
        if (app) app->removeFromParent(true);
        app.reset();
        zelvo::GameAssets::dropInstance();
        fetcher.reset();
        decoder.reset();
        audio.reset();
        http.reset();
        zelvo::BitmapUtils::renderer(nullptr);
    }

    // One frame of the runtime with the timers that fall in it, drawn (and finished) by the host.
    void frame() {
        auto& rt = host->runtime();
        auto& display = host->displayRenderer();
        const auto before = display.stats();
        const auto misses = platform::media::PreparedPixels::misses();
        const std::uint64_t waited = host->waitedNs(), presented = host->presentNs();
        const auto t0 = Clock::now();
        const std::int64_t f = rt.frameCount();
        for (int ms = 0; ms < 1000 && rt.frameCount() == f; ++ms) rt.advance(1);
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++frameOfStep;
        Longest& longest = longestOf[doing];
        if (wall > longest.ms) {
            const auto& after = display.stats();
            longest = {wall, doing, frameOfStep, after.uploads - before.uploads, after.uploadedBytes - before.uploadedBytes,
                       after.madeAtUpload - before.madeAtUpload, platform::media::PreparedPixels::misses() - misses,
                       (after.makeNs - before.makeNs) / 1e6, (after.uploadNs - before.uploadNs) / 1e6,
                       (after.renderNs - before.renderNs) / 1e6, (host->presentNs() - presented) / 1e6,
                       (host->waitedNs() - waited) / 1e6,
                       std::chrono::duration<double>(t0.time_since_epoch()).count()};
        }
    }

    static bool popupOpen() {
        auto main = zelvo::GameMain::main();
        auto popups = main ? main->popupWindows() : nullptr;
        return popups && popups->popupOpen();
    }
    static bool canSpin() {
        auto main = zelvo::GameMain::main();
        return main && main->model() && !main->model()->isBarrelLocked() && !popupOpen();
    }

    void key(int code) {
        host->stage().keyDown(static_cast<std::uint32_t>(code));
        host->stage().keyUp(static_cast<std::uint32_t>(code));
    }

    // Closes with Escape whatever stands over the screen, until the drums can spin.
    void toRest() {
        while (!canSpin()) {
            key(kKeyEscape);
            frame();
        }
    }
};

// Runs `frames` one per iteration with the frame-cost counters; `before`
// runs untimed ahead of each frame (pressing keys).
template <class Before>
void measureFrames(benchmark::State& state, Client& c, Before before) {
    auto& display = c.host->displayRenderer();
    auto& batcher = c.host->renderer().batcher();
    double mainMs = 0, maxMs = 0;
    std::uint64_t uploads = 0, allocations = 0, drawCalls = 0, quads = 0, frames = 0, pixels = 0, rects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        batcher.resetCounters();
        display.resetStats();
        const std::uint64_t allocBefore = gAllocations.load();
        AllocationTrace::get().tracing(true);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        const double cpu0 = threadCpuMs();
        c.frame();
        const double cpu = threadCpuMs() - cpu0;
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.PauseTiming();
        AllocationTrace::get().tracing(false);
        mainMs += cpu;
        maxMs = std::max(maxMs, wall);
        uploads += display.stats().uploads;
        pixels += display.stats().pixelsDrawn;
        rects += display.stats().damageRects;
        allocations += gAllocations.load() - allocBefore;
        drawCalls += batcher.drawCalls();
        quads += batcher.quads();
        ++frames;
        state.ResumeTiming();
    }
    if (AllocationTrace::get().enabled()) AllocationTrace::get().print(frames);
    const double n = frames ? static_cast<double>(frames) : 1;
    state.counters["main_ms"] = mainMs / n;
    state.counters["max_ms"] = maxMs;
    state.counters["uploads"] = uploads / n;
    state.counters["allocs"] = allocations / n;
    state.counters["draw_calls"] = drawCalls / n;
    state.counters["quads"] = quads / n;
    state.counters["pixels"] = pixels / n;
    state.counters["rects"] = rects / n;
}

// The argument of the benchmarks drawn both ways: 1 draws only the damage of each frame onto the
// last (as the client does), 0 the whole stage every frame that changed.
void drawDamage(benchmark::State& state, Client& c) {
    c.host->displayRenderer().damageTracking(state.range(0) != 0);
    state.SetLabel(state.range(0) ? "damage" : "whole");
}

void BM_GameScreenAtRest(benchmark::State& state) {
    Client& c = Client::get();
    drawDamage(state, c);
    c.toRest();
    measureFrames(state, c, [] {});
}
BENCHMARK(BM_GameScreenAtRest)->ArgName("damage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

void BM_GameScreenSpin(benchmark::State& state) {
    Client& c = Client::get();
    drawDamage(state, c);
    measureFrames(state, c, [&c] {
        if (Client::popupOpen()) c.key(kKeyEscape);
        if (Client::canSpin()) c.key(kKeyRight);
    });
}
BENCHMARK(BM_GameScreenSpin)->ArgName("damage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1440);

void BM_GameScreenErrorWindow(benchmark::State& state) {
    Client& c = Client::get();
    c.toRest();
    // The next spin's request fails, and so do its repeats: the error window opens over the
    // screen once the drums stop. (An answer of status 200 with an error in its body does not
    // open it on the spin's road: that road hands such an answer to the spin's own handler.)
    c.server.addRule(Json{{"path", "/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "broken"}, {"times", 3}});
    c.key(kKeyRight);
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    while (!Client::popupOpen() && Clock::now() < deadline) c.frame();
    if (!Client::popupOpen()) {
        state.SkipWithError("no error window opened");
        return;
    }
    for (int i = 0; i < 96; ++i) c.frame();
    measureFrames(state, c, [] {});
    c.key(kKeyEscape);
}
BENCHMARK(BM_GameScreenErrorWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

// The received-gifts window open over the screen with a list of twelve gifts of the three kinds
// (all rows drawn at once), at rest.
void BM_GameScreenGiftsWindow(benchmark::State& state) {
    Client& c = Client::get();
    c.toRest();
    const auto player = zelvo::GameStorage::getInstance().playerStorage()->current();
    if (!player) {
        state.SkipWithError("no current player");
        return;
    }
    const char* types[] = {"amulet", "free_silver", "silver"};
    for (int i = 0; i < 12; ++i) {
        Json gift = {{"transaction_id", 70001 + i}, {"type", types[i % 3]}, {"amount", 50},
                     {"from_user", {{"user_id", 5001}, {"username", "Sender " + std::to_string(i)}}}};
        if (i % 3 == 0) gift["amulet"] = {{"id", 41}, {"name", "Jade"}, {"type_amulet", 1}};
        player->gifts()->add(gift);
    }
    zelvo::GameMain::main()->popupWindows()->createPopub(zelvo::PopupWindowsController::GIFT_RECEIVED);
    for (int i = 0; i < 96; ++i) c.frame();
    measureFrames(state, c, [] {});
    c.key(kKeyEscape);
    for (int i = 0; i < 12; ++i) player->gifts()->remove(70001 + i);
}
BENCHMARK(BM_GameScreenGiftsWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

// `n` invitable friends with their pictures from the Graph stand-in.
Json invitableFriends(Client& c, int n) {
    Json entries = Json::array();
    for (int i = 0; i < n; ++i) {
        const std::string id = "bench-" + std::to_string(i);
        entries.push_back(Json{{"id", id}, {"name", "Friend " + std::to_string(i)},
                               {"picture", {{"data", {{"url", c.server.url("/graph/" + id + "/picture")}}}}}});
    }
    return entries;
}

// Measures frames with the list scrolled a row line a frame, down the list and back, so that
// every frame draws rows anew.
void measureScrolledFriends(benchmark::State& state, Client& c, const std::shared_ptr<zelvo::IScrollContainer>& container) {
    for (int i = 0; i < 96; ++i) c.frame();
    const double last = container->maxVerticalScrollPosition();
    double step = zelvo::FriendItemRender::HEIGHT;
    measureFrames(state, c, [container, last, &step] {
        double next = container->verticalScrollPosition() + step;
        if (next > last || next < 0) {
            step = -step;
            next = container->verticalScrollPosition() + step;
        }
        container->verticalScrollPosition(next);
    });
}

// A friends window over the screen for a player with a social-network token: `open` opens it and
// gives its friends list, which gets `count` friends before the (unsupported) SDK's failure could
// come; then frames are measured with the list scrolled.
template <class Open>
void measureFriendsWindow(benchmark::State& state, int count, Open open) {
    Client& c = Client::get();
    c.toRest();
    auto* facade = zelvo::FacebookConnect::ofApplication();
    if (!facade) {
        state.SkipWithError("no social-network facade");
        return;
    }
    const std::string token = facade->access_token();
    facade->access_token("bench-token");
    const auto list = open(*zelvo::GameMain::main()->popupWindows());
    if (!list) {
        facade->access_token(token);
        state.SkipWithError("no friends list");
        return;
    }
    list->onFriends(invitableFriends(c, count));
    measureScrolledFriends(state, c, list->scrollContainer());
    c.key(kKeyEscape);
    facade->access_token(token);
}

void BM_GameScreenSendTalisman(benchmark::State& state) {
    measureFriendsWindow(state, zelvo::NotInGamePlayersList::INVITABLE_FRIENDS_LIMIT, [](zelvo::PopupWindowsController& popups) {
        auto popup = std::dynamic_pointer_cast<zelvo::GiftSendAmuletController>(
            popups.createPopub(zelvo::PopupWindowsController::GIFT_SEND_AMULET, Json{{"amulet_id", 44}}));
        const auto view = popup ? popup->giftView() : nullptr;
        return view ? view->notInGameList() : nullptr;
    });
}
BENCHMARK(BM_GameScreenSendTalisman)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

void BM_GameScreenSendFreeSilver(benchmark::State& state) {
    measureFriendsWindow(state, zelvo::MultiNotInGamePlayersList::INVITABLE_FRIENDS_LIMIT, [](zelvo::PopupWindowsController& popups) {
        auto popup = std::dynamic_pointer_cast<zelvo::GiftSendSilverController>(
            popups.createPopub(zelvo::PopupWindowsController::GIFT_SEND_SILVER));
        const auto view = popup ? popup->silverView() : nullptr;
        return view ? view->list() : nullptr;
    });
}
BENCHMARK(BM_GameScreenSendFreeSilver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

void BM_GameScreenChatWindow(benchmark::State& state) {
    Client& c = Client::get();
    c.toRest();
    auto& chains = *zelvo::GameStorage::getInstance().chainStorage();
    const auto chat = zelvo::ChatsController::chat();
    if (!chat) {
        state.SkipWithError("no chat");
        return;
    }
    auto partner = std::make_shared<zelvo::PlayerVO>();
    partner->id(990001);
    partner->name("Bench Partner");
    chains.startChain(partner);
    chains.resumeChain();
    for (int i = 0; i < 300; ++i)
        chat->history()->push_back({"line " + std::to_string(i) + " of a long talk <with> & some words to wrap", i % 2 == 0});
    chat->createChat(1);
    for (int i = 0; i < 96; ++i) c.frame();
    measureFrames(state, c, [] {});
    chat->removeChat();
    chains.closeChain(nullptr, true);
    for (int i = 0; i < 24; ++i) c.frame();
    c.key(kKeyEscape);
}
BENCHMARK(BM_GameScreenChatWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

void BM_GameScreenRowNotices(benchmark::State& state) {
    Client& c = Client::get();
    c.toRest();
    auto& storage = *zelvo::GameStorage::getInstance().playerStorage();
    zelvo::PlayerStorage::PlayerList friends;
    for (int i = 0; i < 4; ++i) {
        auto player = std::make_shared<zelvo::PlayerVO>();
        player->parseServerResponse(Json{{"id", 990001 + i}, {"name", "Noticed " + std::to_string(i)}, {"in_game", true},
                                         {"is_friend", true}, {"is_online", true}, {"zelvo", 100 * i}});
        friends.push_back(player);
    }
    storage.batchAdd(friends);
    const auto& tabs = zelvo::GameMain::main()->stageFreands()->tabs();
    const std::string before = tabs->model()->getState();
    tabs->model()->state(zelvo::SwitchFSTabCommand::FREAND);
    for (int i = 0; i < 48; ++i) c.frame();
    int frame = 0;
    measureFrames(state, c, [&] {
        // A notice for each friend once a second, big wins and wheel wins by turns, a frame apart.
        const int slot = frame++ % 48;
        if (slot < 4) {
            const auto& game = friends[slot]->game();
            if ((frame / 48 + slot) % 2) game->bigWin(150 + frame);
            else game->ZelvoReel(8 + slot);
        }
    });
    tabs->model()->state(before);
    for (const auto& player : friends) storage.remove(player);
    for (int i = 0; i < 24; ++i) c.frame();
}
BENCHMARK(BM_GameScreenRowNotices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(480);

// Every window of the game screen, opened the first time, one after another: the longest frame
// from the client's start to the tour's end, and what it was doing.
void BM_WindowTour(benchmark::State& state) {
    Client& c = Client::get();
    using PW = zelvo::PopupWindowsController;
    const std::vector<std::pair<const char*, const zelvo::PopupKind*>> windows = {
        {"pay table", &PW::PAY_TABLE},
        {"daily bonus", &PW::DAILY_BONUS},
        {"welcome bonus", &PW::WELCOME_BONUS},
        {"scores", &PW::SCORES},
        {"not enough silver", &PW::NOT_ENOUGTH_SILVER},
        {"to unlock you need", &PW::TO_UNLOCK_YOU_NEED},
        {"balancing bonus", &PW::BALANCING_BONUS},
        {"talisman store", &PW::STORES},
        {"silver shop", &PW::SILVER_STORES},
        {"buy congratulation", &PW::BUY_CONGRATULATION},
        {"buy x5 congratulation", &PW::BUY_X5_CONGRATULATION},
        {"buy spins congratulation", &PW::BUY_SPINS_CONGRATULATION},
        {"new chakra", &PW::NEW_CHAKRA},
        {"talisman congratulation", &PW::CONGRATULATIONS_AMULET},
        {"received gifts", &PW::GIFT_RECEIVED},
        {"send talisman", &PW::GIFT_SEND_AMULET},
        {"send free silver", &PW::GIFT_SEND_SILVER},
        {"error", &PW::ERROR_POPUP},
        {"run out of coins", &PW::RUN_OUT_OF_COINS},
        {"confirm talisman", &PW::CONFIRM_SEND_TALISMAN},
        {"like become", &PW::LIKE_BECOME},
        {"like received", &PW::LIKE_RECEIVED},
        {"info", &PW::INFO},
        {"sale", &PW::SALES},
        {"sale with time", &PW::SALES_WITH_TIME},
    };
    int opened = 0;
    // Closes what stands over the screen, as toRest does; a window that Escape does not close
    // is removed by the popup manager.
    auto rest = [&c] {
        for (int i = 0; i < 480 && !Client::canSpin(); ++i) {
            c.key(kKeyEscape);
            c.frame();
            if (i == 96)
                for (const auto popups = zelvo::GameMain::main()->popupWindows(); popups->popupOpen();)
                    popups->dellPopub(popups->windows().back());
        }
        if (!Client::canSpin()) throw std::runtime_error("the tour's window did not close: " + c.doing);
    };
    for (auto _ : state) {
        rest();
        c.step("a spin with a win");
        c.key(kKeyRight);
        for (int i = 0; i < 240; ++i) c.frame();
        rest();
        // The tournaments window, from the top panel's button.
        c.step("tournaments window");
        c.host->stage().pointerDown(354, 35);
        c.host->stage().pointerUp(354, 35);
        for (int i = 0; i < 96; ++i) c.frame();
        rest();
        for (const auto& [name, kind] : windows) {
            c.step(std::string(name) + " window");
            if (zelvo::GameMain::main()->popupWindows()->createPopub(*kind)) ++opened;
            for (int i = 0; i < 72; ++i) c.frame();
            c.step(std::string("closing the ") + name + " window");
            rest();
        }
    }
    std::vector<Client::Longest> longest;
    for (const auto& [what, l] : c.longestOf) longest.push_back(l);
    std::sort(longest.begin(), longest.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    double tourMs = 0;
    for (const auto& l : longest) {
        if (l.doing != "start-up to the game screen") tourMs = std::max(tourMs, l.ms);
        // The eight longest, and the steps whose first frames upload the most when nothing is
        // uploaded ahead: the game screen's first frame (in the spin's step) and the tournaments.
        if (&l - longest.data() >= 8 && l.doing != "a spin with a win" && l.doing != "tournaments window") continue;
        std::printf("longest frame %.1f ms: %s, frame %d of it; %llu uploads (%.1f MB), %llu of them from a source then, "
                    "%llu prepared pictures decoded then; making pixels %.1f ms, uploading %.1f, drawing %.1f (both "
                    "included), presenting %.1f, waiting for the rasteriser %.1f, the rest %.1f; from %.6f s\n",
                    l.ms, l.doing.c_str(), l.frameOfStep, static_cast<unsigned long long>(l.uploads), l.uploadedBytes / 1e6,
                    static_cast<unsigned long long>(l.madeAtUpload), static_cast<unsigned long long>(l.decodedHere),
                    l.makeMs, l.uploadMs, l.renderMs, l.presentMs, l.waitMs, l.ms - l.renderMs - l.presentMs - l.waitMs, l.startedAt);
    }
    std::printf("prepared pixels never drawn, still on the CPU: %.1f MB\n", platform::media::PreparedPixels::heldBytes() / 1e6);
    const auto& uploaded = c.host->displayRenderer().stats();
    std::printf("uploaded since the client's start: %.1f MB in %llu uploads\n", uploaded.uploadedBytes / 1e6,
                static_cast<unsigned long long>(uploaded.uploads));
    const Client::Longest l = longest.empty() ? Client::Longest{} : longest.front();
    state.counters["max_ms"] = l.ms;
    state.counters["tour_max_ms"] = tourMs;  // the start-up left out
    state.counters["windows"] = opened;
}
BENCHMARK(BM_WindowTour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_GameScreenFloor(benchmark::State& state) {
    Client& c = Client::get();
    auto& renderer = c.host->renderer();
    // The runs of a frame in the middle of a spin.
    c.toRest();
    c.key(kKeyRight);
    for (int i = 0; i < 48; ++i) c.frame();
    std::vector<platform::render::RecordedRun> runs;
    renderer.batcher().record(&runs);
    c.frame();
    renderer.batcher().record(nullptr);
    std::size_t quads = 0;
    for (const auto& run : runs) quads += run.vertices.size() / 4;
    for (auto _ : state) {
        renderer.clear(0xFF000000);
        for (const auto& run : runs)
            platform::render::drawRun(renderer.sdl(), run.state, run.vertices.data(),
                                      static_cast<int>(run.vertices.size()), run.indices.data(),
                                      static_cast<int>(run.indices.size()));
        renderer.finish();
    }
    state.counters["draw_calls"] = static_cast<double>(runs.size());
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_GameScreenFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "8", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AllocationTrace::get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Client::instance().reset();
    return 0;
}
