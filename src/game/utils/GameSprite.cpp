#include "utils/GameSprite.h"

#include "utils/DebugTrace.h"

namespace zelvo {

void GameSprite::print(const std::string& text, int) { DebugTrace::write(text); }

void GameSprite::printViewTests(const std::string& text, int) { DebugTrace::write(text); }

void GameSprite::dispose() {
    returnLoadComplete_ = nullptr;
    Sprite::dispose();
}

void GameSprite::loadComplete() {
    allLoaded_ = true;
    // Run a copy: the continuation may store another one or dispose this view.
    Continuation continuation = std::move(returnLoadComplete_);
    returnLoadComplete_ = nullptr;
    if (continuation) continuation();
    // What the continuation stored is cleared too: a continuation given after completion never
    // runs, so the parent must look at allLoaded first.
    returnLoadComplete_ = nullptr;
}

}  // namespace zelvo
