/*
 * Draws every state of the label through one method, `show`, which cancels a waiting return, makes
 * the background and text if they are missing, and replaces the icon. An arrow is a `show`
 * followed by a timer that calls `SetRoundState` with the same place, which brings the cube back.
 * Disposing cancels that timer before the parts are released.
 */
#include "gameViews/TopButtonPanel/TournamentLabel.h"

#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

const char* iconName(TournamentLabel::Icon icon) {
    switch (icon) {
        case TournamentLabel::Icon::ArrowUp: return "up ";
        case TournamentLabel::Icon::ArrowDown: return "down ";
        default: return "";
    }
}

}  // namespace

TournamentLabel::~TournamentLabel() = default;

void TournamentLabel::SetIsOpenState() { show(OPEN, Icon::Cube); }

void TournamentLabel::SetRoundState(int value) {
    if (value <= 0) return;
    show("#" + std::to_string(value), Icon::Cube);
}

void TournamentLabel::SetUpState(int newPosition, int value) {
    // The size of the move only decides whether the arrow appears; it is not displayed. A move
    // from 5 to 3 arrives as (3, 2) and reads "#3".
    if (value <= 0) return;
    arrow(newPosition, Icon::ArrowUp);
}

void TournamentLabel::SetDownState(int newPosition, int value) {
    if (value <= 0) return;
    arrow(newPosition, Icon::ArrowDown);
}

void TournamentLabel::arrow(int newPosition, Icon icon) {
    show("#" + std::to_string(newPosition), icon);
    // The timer is set after `show`, because `show` cancels whatever is waiting in `back_` and
    // would cancel this one too.
    back_ = platform::core::TimeoutHandle(ARROW_MS, [this, newPosition] {
        if (!disposed()) SetRoundState(newPosition);
    });
}

void TournamentLabel::show(const std::string& text, Icon icon) {
    // Without this check a late call would build the parts again on a disposed label.
    if (disposed()) return;
    // A newer state wins over a return from an arrow still waiting.
    back_.cancel();
    if (!background_) {
        background_ = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENT_BG_LABEL);
        // Index 0 puts the background behind the text and the icon.
        if (background_) addChildAt(background_, 0);
    }
    if (!text_) {
        text_ = std::make_shared<GpuTextField>(TEXT_WIDTH, TEXT_HEIGHT, "", platform::canvas::Fonts::ARIAL, FONT_SIZE, TEXT_COLOR);
        text_->x(TEXT_X);
        text_->y(TEXT_Y);
        text_->touchable(false);
        addChild(text_);
    }
    text_->text(text);
    // The old icon is taken off and disposed before a new one is made, so icons do not pile up as
    // states change.
    if (icon_) {
        icon_->removeFromParent();
        icon_->dispose();
        icon_.reset();
    }
    iconKind_ = icon;
    const TextureEntry& entry = icon == Icon::ArrowUp     ? MainTextureUI::POSITION_ARROW_UP
                                : icon == Icon::ArrowDown ? MainTextureUI::POSITION_ARROW_DOWN
                                                          : MainTextureUI::ICON_TOURNAMENT_CUBE_GOLD;
    // If no picture can be made the label goes on with its text alone, while `iconKind_` still
    // names the state asked for.
    if ((icon_ = MainTextureUI::createImgByName(entry))) {
        icon_->x(ICON_X);
        icon_->y(ICON_Y);
        icon_->touchable(false);
        addChild(icon_);
    }
    DebugTrace::write(std::string("tournament label: ") + iconName(icon) + text);
}

void TournamentLabel::dispose() {
    if (disposed()) return;
    back_.cancel();
    background_.reset();
    text_.reset();
    icon_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
