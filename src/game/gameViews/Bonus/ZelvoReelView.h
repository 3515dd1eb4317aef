#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

// The bonus wheel window's view: places the frame, the wheels, the two panels and the quote, and
// is ready to show once the frame, the wheels and both panels are complete.
class ZelvoReelView : public ProtoPopupView {
public:
    static constexpr double REELS_X = 320;
    static constexpr double REELS_Y = 315;
    static constexpr double PANEL_X = 585;
    static constexpr double PANEL_Y = 158;
    static constexpr double QUOTE_Y = 600;

    ZelvoReelView();

    // The frame at the bottom.
    void addBack(const std::shared_ptr<GameSprite>& back);
    // The wheels' view, the O-O-Osh panel, the win panel and the quote, each on top.
    void addReels(const std::shared_ptr<GameSprite>& reels);
    void addReelOoosh(const std::shared_ptr<GameSprite>& panel);
    void addReelWin(const std::shared_ptr<GameSprite>& panel);
    void addQuote(const std::shared_ptr<platform::display::DisplayObject>& quote);

private:
    // Marks `entry` ready now when the piece is complete, else when it reports completion.
    void whenComplete(const std::shared_ptr<GameSprite>& piece, const char* entry);
};

}  // namespace zelvo
