/*
 * Paints the loading panel into a bitmap and shows it as a single textured picture whose alpha,
 * scale and position follow the current frame. The goto calls and the enter-frame handler all go
 * through show, which clamps the frame, lets redraw renew the bitmap and then applies the outro.
 * The last drawn bar frame and text are remembered, so painting and texture creation are repeated
 * only when one of them changes.
 */
#include "utils/preloader/PreloaderAnimation.h"

#include <algorithm>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/Events.h"

namespace zelvo {

namespace pc = platform::canvas;
namespace pd = platform::display;

namespace {

constexpr std::uint32_t PANEL = 0x0d1126;
constexpr std::uint32_t GOLD = 0xe0b44c;
constexpr std::uint32_t GOLD_DARK = 0x9c6f1e;
constexpr std::uint32_t TRACK = 0x262d52;
constexpr double BAR_X = 30, BAR_Y = 78, BAR_W = 400, BAR_H = 22;

// The panel at a bar frame: title, track, the filled part of the bar, the info text.
pc::BitmapData drawPanel(int barFrame, const std::string& info) {
    auto panel = std::make_shared<pc::Sprite>();
    auto& g = panel->graphics();
    g.lineStyle(2, GOLD, 1.0);
    g.beginFill(PANEL, 0.9);
    g.drawRoundRect(1, 1, PreloaderAnimation::PANEL_WIDTH - 2, PreloaderAnimation::PANEL_HEIGHT - 2, 24, 24);
    g.endFill();
    g.lineStyle();
    g.beginFill(TRACK, 1.0);
    g.drawRoundRect(BAR_X, BAR_Y, BAR_W, BAR_H, BAR_H, BAR_H);
    g.endFill();
    // The fill is proportional to the bar frame: frame 50 of 200 gives 400 * 50 / 200 = 100 units.
    const double filled = BAR_W * std::clamp(barFrame, 0, PreloaderAnimation::BAR_FRAMES) / PreloaderAnimation::BAR_FRAMES;
    if (filled >= 1) {
        g.beginGradientFill(pc::GradientType::Linear, {GOLD, GOLD_DARK}, {1.0, 1.0}, {0, 255},
                            pc::gradientBox(filled, BAR_H, 3.14159265358979 / 2, BAR_X, BAR_Y));
        // The drawn width is held at the bar's height or more, so the round ends fit: frame 1
        // gives a fill of 2 but draws 22, and from frame 11 on the true width is used.
        g.drawRoundRect(BAR_X, BAR_Y, std::max(filled, BAR_H), BAR_H, BAR_H, BAR_H);
        g.endFill();
    }

    auto title = std::make_shared<pc::TextField>();
    pc::TextFormat titleFormat;
    titleFormat.font = pc::Fonts::TITLE;
    titleFormat.size = 40;
    titleFormat.color = GOLD;
    titleFormat.align = pc::TextAlign::Center;
    title->setTextFormat(titleFormat);
    title->width(PreloaderAnimation::PANEL_WIDTH);
    title->height(56);
    title->text("Zelvo");
    title->y(14);
    panel->addChild(title);

    auto field = std::make_shared<pc::TextField>();
    pc::TextFormat infoFormat;
    infoFormat.font = pc::Fonts::ARIAL;
    infoFormat.size = 16;
    infoFormat.color = 0xffffff;
    infoFormat.align = pc::TextAlign::Center;
    field->setTextFormat(infoFormat);
    field->width(PreloaderAnimation::PANEL_WIDTH);
    field->height(24);
    field->text(info);
    field->y(BAR_Y + BAR_H + 12);
    panel->addChild(field);

    pc::BitmapData out(static_cast<int>(PreloaderAnimation::PANEL_WIDTH), static_cast<int>(PreloaderAnimation::PANEL_HEIGHT));
    out.draw(*panel);
    return out;
}

}  // namespace

PreloaderAnimation::PreloaderAnimation() {
    // The 1 by 1 texture only fills the slot until show(1) draws the panel; the picture must exist
    // before that call, which writes to it.
    picture_ = addChild(std::make_shared<pd::Image>(pd::Texture::fromColor(1, 1, 0)));
    picture_->touchable(false);
    show(1);
    addEventListener(pd::EnterFrameEvent::ENTER_FRAME, [this] { onEnterFrame(); });
}

PreloaderAnimation::~PreloaderAnimation() = default;

void PreloaderAnimation::gotoAndStop(int frame) {
    playing_ = false;
    show(frame);
}

void PreloaderAnimation::gotoAndPlay(int frame) {
    show(frame);
    // Tested on the clamped frame, so a request for 240 or beyond shows the last frame and stays
    // still.
    playing_ = frame_ < TOTAL_FRAMES;
}

void PreloaderAnimation::text(std::string value) {
    text_ = std::move(value);
    redraw();
}

void PreloaderAnimation::onEnterFrame() {
    if (!playing_) return;
    show(frame_ + 1);
    if (frame_ >= TOTAL_FRAMES) playing_ = false;
}

void PreloaderAnimation::show(int frame) {
    frame_ = std::clamp(frame, 1, TOTAL_FRAMES);
    redraw();
    // The outro: the full bar fades out while the panel grows by a tenth.
    const double outro = frame_ > BAR_FRAMES ? double(frame_ - BAR_FRAMES) / (TOTAL_FRAMES - BAR_FRAMES) : 0.0;
    // At frame 220 the outro is 20 / 40 = 0.5, which gives scale 1.05, alpha 0.5 and x = -460 *
    // 1.05 / 2 = -241.5.
    const double scale = 1.0 + 0.1 * outro;
    picture_->alpha(1.0 - outro);
    picture_->scaleX(scale);
    picture_->scaleY(scale);
    picture_->x(-PANEL_WIDTH * scale / 2);
    picture_->y(-PANEL_HEIGHT * scale / 2);
}

void PreloaderAnimation::redraw() {
    // Outro frames all count as bar frame 200, so the fade reuses the full-bar texture instead of
    // painting it 40 times.
    const int barFrame = std::min(frame_, BAR_FRAMES);
    if (barFrame == drawnBarFrame_ && text_ == drawnText_) return;
    drawnBarFrame_ = barFrame;
    drawnText_ = text_;
    picture_->texture(pc::toTexture(drawPanel(barFrame, text_)));
    picture_->readjustSize();
}

}  // namespace zelvo
