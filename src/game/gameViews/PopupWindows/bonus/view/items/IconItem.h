#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"

namespace zelvo {

class ExternalImage;

// A row whose right part is a remote picture (`icon`, a URL) of `iconWidth` by `iconHeight`,
// centred vertically at the row's right edge; no URL shows the title alone.
class IconItem : public SimpleItem {
public:
    const std::string& icon() const { return icon_; }
    void icon(std::string url) { icon_ = std::move(url); }
    double iconWidth() const { return iconWidth_; }
    void iconWidth(double v) { iconWidth_ = v; }
    double iconHeight() const { return iconHeight_; }
    void iconHeight(double v) { iconHeight_ = v; }

    const std::shared_ptr<ExternalImage>& picture() const { return picture_; }
    void dispose() override;

protected:
    void createRight() override;

private:
    std::string icon_;
    double iconWidth_ = 38;
    double iconHeight_ = 38;
    std::shared_ptr<ExternalImage> picture_;
};

}  // namespace zelvo
