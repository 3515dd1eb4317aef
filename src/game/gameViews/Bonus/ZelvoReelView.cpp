/*
 * Places the window's pieces and tracks readiness in mLoadList. Each add method for a listed piece
 * positions it, adds it and hands it to whenComplete, which marks its entry and calls
 * elementLoaded at once or later.
 */
#include "gameViews/Bonus/ZelvoReelView.h"

namespace zelvo {

namespace {
constexpr const char* BACK = "back";
constexpr const char* REELS = "reels";
constexpr const char* OOOSH = "ooosh";
constexpr const char* WIN = "win";
}  // namespace

ZelvoReelView::ZelvoReelView() {
    // The four entries are listed as false up front, so one early piece cannot make the list look
    // complete.
    for (const char* entry : {BACK, REELS, OOOSH, WIN}) mLoadList[entry] = false;
}

void ZelvoReelView::whenComplete(const std::shared_ptr<GameSprite>& piece, const char* entry) {
    if (!piece || piece->allLoaded()) {
        mLoadList[entry] = true;
        elementLoaded();
        return;
    }
    std::weak_ptr<ZelvoReelView> weak = std::static_pointer_cast<ZelvoReelView>(shared_from_this());
    // The callback may run much later: the view is held weakly, and the bare `entry` pointer stays
    // valid because the names are string literals.
    piece->returnLoadComplete([weak, entry] {
        auto self = weak.lock();
        if (!self) return;
        self->mLoadList[entry] = true;
        self->elementLoaded();
    });
}

void ZelvoReelView::addBack(const std::shared_ptr<GameSprite>& back) {
    addChildAt(back, 0);
    whenComplete(back, BACK);
}

void ZelvoReelView::addReels(const std::shared_ptr<GameSprite>& reels) {
    reels->x(REELS_X);
    reels->y(REELS_Y);
    addChild(reels);
    whenComplete(reels, REELS);
}

void ZelvoReelView::addReelOoosh(const std::shared_ptr<GameSprite>& panel) {
    panel->x(PANEL_X);
    panel->y(PANEL_Y);
    addChild(panel);
    whenComplete(panel, OOOSH);
}

void ZelvoReelView::addReelWin(const std::shared_ptr<GameSprite>& panel) {
    panel->x(PANEL_X);
    panel->y(PANEL_Y);
    addChild(panel);
    whenComplete(panel, WIN);
}

// Has no load entry, so showing the window does not wait for the quote.
void ZelvoReelView::addQuote(const std::shared_ptr<platform::display::DisplayObject>& quote) {
    quote->y(QUOTE_Y);
    addChild(quote);
}

}  // namespace zelvo
