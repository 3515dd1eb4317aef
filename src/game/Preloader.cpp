#include "Preloader.h"

#include <cmath>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/Events.h"
#include "platform/display/Image.h"
#include "utils/baseComponents/KeyboardController.h"

namespace zelvo {

namespace pd = platform::display;
namespace pc = platform::canvas;

namespace {

// The background picture: a dark tile with a fine lattice, repeated over the stage.
std::shared_ptr<pd::Texture> backgroundTile() {
    constexpr double s = Preloader::TILE_SIZE;
    pc::Shape tile;
    auto& g = tile.graphics();
    g.beginGradientFill(pc::GradientType::Radial, {0x1f2850, 0x121833}, {1.0, 1.0}, {0, 255},
                        pc::gradientBox(s * 1.4, s * 1.4, 0, -s * 0.2, -s * 0.2));
    g.drawRect(0, 0, s, s);
    g.endFill();
    g.lineStyle(1, 0x2d3768, 1.0);
    g.moveTo(s / 2, 0);
    g.lineTo(s, s / 2);
    g.lineTo(s / 2, s);
    g.lineTo(0, s / 2);
    g.lineTo(s / 2, 0);
    g.lineStyle();
    g.beginFill(0x3a4680, 1.0);
    g.drawCircle(s / 2, s / 2, 3);
    g.endFill();
    pc::BitmapData bitmap(Preloader::TILE_SIZE, Preloader::TILE_SIZE, false, 0xff121833);
    bitmap.draw(tile);
    return pc::toTexture(std::move(bitmap));
}

}  // namespace

Preloader::Preloader(pd::Director& director) : director_(director) {}

Preloader::~Preloader() {
    if (resizeListener_) director_.stage().removeEventListener(resizeListener_);
}

void Preloader::construct() {
    // 1. The background layer and its picture.
    mBack_ = addChild(std::make_shared<pd::Sprite>());
    mBack_->touchable(false);
    _back = backgroundTile();
    // 2. The native stage draws its content unscaled from its top-left corner: the stage here
    //    has no scale mode of its own, so there is nothing to set.
    // 3. No spins from the arrow keys while the preloader shows.
    KeyboardController::sWriteChat = true;
    // 5. The animation, stopped on frame 1, over the background.
    mBackMovie_ = addChild(std::make_shared<PreloaderAnimation>());
    mBackMovie_->gotoAndStop(1);
    // 4. and the centring of 5.
    layout();
    // 6. The native display runs at 24 frames per second until the GPU display starts.
    director_.runtime().frameRate(NATIVE_FRAME_RATE);
    // 7. The application file's loading and the native stage's resize. This build holds the
    //    whole application when it starts, so the loading reports its progress and completion
    //    on the loop's next turn.
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    resizeListener_ = director_.stage().addEventListener(pd::ResizeEvent::RESIZE, [self] {
        if (auto me = self.lock()) static_cast<Preloader&>(*me).layout();
    });
    loading_ = platform::core::TimeoutHandle(0, [this] {
        onLoadingProgress();
        onLoadingComplete();
    });
}

void Preloader::layout() {
    const double w = director_.stage().stageWidth();
    const double h = director_.stage().stageHeight();
    if (mBack_) {
        const int columns = static_cast<int>(std::ceil(w / TILE_SIZE));
        const int rows = static_cast<int>(std::ceil(h / TILE_SIZE));
        if (mBack_->numChildren() != columns * rows) {
            mBack_->removeChildren(0, -1, true);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    auto tile = mBack_->addChild(std::make_shared<pd::Image>(_back));
                    tile->x(c * TILE_SIZE);
                    tile->y(r * TILE_SIZE);
                }
            }
        }
    }
    if (mBackMovie_) {
        mBackMovie_->x(std::round(w / 2));
        mBackMovie_->y(std::round(h / 2));
    }
}

void Preloader::onLoadingProgress() {
    layout();
    updateBar(0);
}

void Preloader::onLoadingComplete() { loadSrc(); }

void Preloader::loadSrc() {
    t = std::make_shared<platform::core::Timer>(100, 10);
    t->addEventListener(platform::core::Timer::TIMER, [this] { updateBar(static_cast<std::uint32_t>(t->currentCount())); });
    t->addEventListener(platform::core::Timer::TIMER_COMPLETE, [this] { loadAssets(); });
    t->start();
}

void Preloader::loadAssets() {
    if (t) {
        t->stop();
        t->removeEventListeners();
        // The timer's own dispatch is running: let it go once the dispatch is over.
        director_.runtime().post([keep = std::move(t)] {});
    }
    startLoadSounds();
}

void Preloader::updateBar(std::uint32_t percent, const std::string& text) {
    layout();
    if (percent < totalLoadedPercent_) return;
    totalLoadedPercent_ = percent;
    infoText_ = text.empty() ? std::to_string(percent) + " loaded" : text;
    if (!mBackMovie_) return;
    mBackMovie_->text(infoText_);
    mBackMovie_->gotoAndStop(static_cast<int>(percent) * 2);
}

}  // namespace zelvo
