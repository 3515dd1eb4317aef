/*
 * Builds the full-screen prompt from a pre-drawn panel picture with three live buttons on top. The
 * buttons do not act on the prompt themselves: each click is sent on as an event of the view, and
 * its listener decides what happens. The layout runs from top to bottom, with each lower control
 * placed from the height of what stands above it.
 */
#include "utils/components/fullscreen/FullScreenView.h"

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TextureBridge.h"
#include "ui/components/buttons/LinkButton.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {

namespace pc = platform::canvas;
namespace pd = platform::display;

namespace {

// The message takes y from 38 to 98, which puts the gold button at 38 + 60 + 10 = 108.
constexpr double MESSAGE_Y = 38;
constexpr double MESSAGE_HEIGHT = 60;

// The panel with its message, drawn once natively.
pc::BitmapData drawPanel() {
    auto panel = std::make_shared<pc::Sprite>();
    auto& g = panel->graphics();
    g.lineStyle(2, 0x6A4A2A, 1.0);
    g.beginFill(FullScreenView::PANEL_COLOR, 0.92);
    // The 2-unit line is centred on the outline, so an inset of 1 keeps its outer edge on the
    // panel's border instead of beyond it.
    g.drawRoundRect(1, 1, FullScreenView::PANEL_WIDTH - 2, FullScreenView::PANEL_HEIGHT - 2, 20, 20);
    g.endFill();

    auto message = std::make_shared<pc::TextField>();
    pc::TextFormat format;
    format.font = pc::Fonts::ARIAL;
    format.size = 16;
    format.color = 0xFFFFFF;
    format.align = pc::TextAlign::Center;
    message->setTextFormat(format);
    // 40 less than the panel, with x at 20, leaves equal margins of 20 on both sides.
    message->width(FullScreenView::PANEL_WIDTH - 40);
    message->height(MESSAGE_HEIGHT);
    message->htmlText(FullScreenView::MESSAGE);
    message->x(20);
    message->y(MESSAGE_Y);
    panel->addChild(message);
    return BitmapUtils::copyAsBitmapDataSprite(*panel);
}

}  // namespace

FullScreenView::FullScreenView() {
    // The panel and its message become one texture, so the text cannot change after this; the
    // native objects are released once the picture is taken.
    panel_ = std::make_shared<pd::Image>(pc::toTexture(drawPanel()));
    addChild(panel_);

    closeButton_ = std::make_shared<SmallWindowCloseButton>();
    closeButton_->x(PANEL_WIDTH - 40);
    closeButton_->y(10);
    closeButton_->addEventListener(SmallWindowCloseButton::TRIGGERED, [this] { dispatchEventWith(CLOSE_CLICK); });
    addChild(closeButton_);

    goButton_ = std::make_shared<SmallGoldButton>();
    // The label is set before the width is read, so that the centring below uses the size of the
    // labelled button.
    goButton_->label(GO_TITLE);
    goButton_->x((PANEL_WIDTH - goButton_->width()) / 2);
    goButton_->y(MESSAGE_Y + MESSAGE_HEIGHT + 10);
    goButton_->addEventListener(SmallGoldButton::TRIGGERED, [this] { dispatchEventWith(GO_FULL_SCREEN); });
    addChild(goButton_);

    noThanks_ = std::make_shared<LinkButton>();
    // Also ahead of the width and height reads, for the same reason.
    noThanks_->init(NO_TITLE);
    noThanks_->x((PANEL_WIDTH - noThanks_->width()) / 2);
    noThanks_->y(goButton_->y() + goButton_->height() + 2);
    noThanks_->addEventListener(LinkButton::TRIGGERED, [this] { dispatchEventWith(NO_THANKS); });
    addChild(noThanks_);
}

void FullScreenView::dispose() {
    // The casts give the three button types one common type for the list. The listeners capture
    // this, so they are removed before the buttons are let go, in case something else still holds
    // one. The null check lets a second dispose pass through.
    for (const auto& control : {std::static_pointer_cast<pd::DisplayObject>(closeButton_),
                                std::static_pointer_cast<pd::DisplayObject>(goButton_),
                                std::static_pointer_cast<pd::DisplayObject>(noThanks_)})
        if (control) control->removeEventListeners();
    closeButton_.reset();
    goButton_.reset();
    noThanks_.reset();
    panel_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
