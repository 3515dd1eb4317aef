#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class IPlayerList;
class ScrollArrowButton;

// The window of a player list: the list in a clipping container 300 pixels wide and `contentHeight`
// tall whose top lies 20 pixels below the panel's, the up arrow above it and the down arrow right
// under it.
class FreandScrollPanelView : public platform::display::Sprite {
public:
    static constexpr double CONTENT_Y = 20;
    static constexpr double CONTENT_WIDTH = 300;
    static constexpr double BUTTON_X = 65;
    static constexpr int DEFAULT_CONTENT_HEIGHT = 260;

    FreandScrollPanelView();

    // Puts the list into the clipping container (replacing one there before) and lays out.
    void addContent(const std::shared_ptr<IPlayerList>& list);
    const std::shared_ptr<IPlayerList>& content() const { return content_; }
    // The list as a display object (none before `addContent`).
    const std::shared_ptr<platform::display::DisplayObject>& contentView() const { return contentView_; }

    void addButtonUp(const std::shared_ptr<ScrollArrowButton>& button);
    void addButtonDown(const std::shared_ptr<ScrollArrowButton>& button);
    const std::shared_ptr<ScrollArrowButton>& buttonUp() const { return up_; }
    const std::shared_ptr<ScrollArrowButton>& buttonDown() const { return down_; }

    // The window's height; setting it sets the list's `listHeight` (the list re-lays) and lays out.
    int contentHeight() const { return contentHeight_; }
    void contentHeight(int height);

    // Places the clip and the arrows.
    void layout();

    // The list's rows; 0 without a list.
    int getCountItems() const;

    const std::shared_ptr<platform::display::Sprite>& clip() const { return clip_; }

private:
    std::shared_ptr<platform::display::Sprite> clip_;
    std::shared_ptr<IPlayerList> content_;
    std::shared_ptr<platform::display::DisplayObject> contentView_;
    std::shared_ptr<ScrollArrowButton> up_;
    std::shared_ptr<ScrollArrowButton> down_;
    int contentHeight_ = DEFAULT_CONTENT_HEIGHT;
};

}  // namespace zelvo
