#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

class ScoreScrollPanel;
class ScrolableTextField;

// The info window: the big window with its key's title picture centred 40 px from the top; once
// placed (`createContent`), a scroll panel of 790 by 540 at (60, 100) holding the key's text in
// "Arial" 15, 770 px wide, growing downwards. A key without a title shows no picture.
class InfoWindowView : public BigWindowView {
public:
    static constexpr double TITLE_Y = 40;
    static constexpr double PANEL_X = 60;
    static constexpr double PANEL_Y = 100;
    static constexpr double PANEL_WIDTH = 790;
    static constexpr double PANEL_HEIGHT = 540;
    static constexpr double TEXT_WIDTH = 770;

    void createContent();

    const std::shared_ptr<platform::display::Image>& titlePicture() const { return title_; }
    const std::shared_ptr<ScoreScrollPanel>& panel() const { return panel_; }
    const std::shared_ptr<ScrolableTextField>& textField() const { return text_; }

    void dispose() override;

protected:
    void createComponent_Header() override;

private:
    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<ScoreScrollPanel> panel_;
    std::shared_ptr<ScrolableTextField> text_;
};

}  // namespace zelvo
