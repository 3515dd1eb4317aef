/*
 * Holds each win-line picture both in lines_ and as a display child, so the two are filled and
 * emptied together. Pictures are made hidden and wait for finalAnimationLines, which starts them
 * all in one call.
 */
#include "gameViews/barrel/winLines/WinLines.h"

#include "gameViews/barrel/winLines/WinLineImg.h"

namespace zelvo {

WinLines::WinLines() { touchable(false); }

void WinLines::newLine(int line) {
    auto picture = std::make_shared<WinLineImg>();
    picture->createNewLine(line);
    picture->visible(false);
    picture->alpha(0);
    lines_.push_back(picture);
    addChild(picture);
}

void WinLines::finalAnimationLines() {
    for (const auto& picture : lines_) {
        picture->visible(true);
        picture->startAnimation();
    }
}

void WinLines::deletAllLines() {
    for (const auto& picture : lines_) removeChild(picture.get(), true);
    lines_.clear();
}

void WinLines::dispose() {
    lines_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
