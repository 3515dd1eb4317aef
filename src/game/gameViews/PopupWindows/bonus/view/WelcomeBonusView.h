#pragma once

#include <any>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/display/Image.h"

namespace zelvo {

class BigGoldButton;
class BigPinkX5Button;
class BonusRowsList;
class BonusVO;
class HoroscopePanel;
class HoroscopePreview;

// The start-bonus window: shadow and background, the header picture, four bonus rows, the x5
// button and "Collect" side by side, and the horoscope panel at the bottom; while it opens the
// horoscope preview plays over it with the rows and buttons hidden. Built once in `initClass`;
// `dispose` works in any state, also during the preview. The daily window replaces the header
// and the rows.
class WelcomeBonusView : public ProtoPopupView {
public:
    static constexpr const char* COLLECT_LABEL = "Collect";
    static constexpr double HEADER_Y = 80;
    static constexpr double LIST_Y = 158;
    static constexpr double BUTTONS_Y = 465;
    static constexpr double COLLECT_X = 455;
    static constexpr double X5_LEFT_OF_LIST = 10;
    static constexpr double HOROSCOPE_X = 20;
    static constexpr double HOROSCOPE_Y = 590;
    static constexpr double PREVIEW_FADE_IN_S = 0.5;
    static constexpr double PREVIEW_FADE_OUT_S = 0.3;
    static constexpr double CONTENT_FADE_IN_S = 0.5;

    // Keeps the record (a `BonusVO`) and builds the window.
    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    void playHoroscopePreview();
    void stopPlayingHoroscope();
    void EnableX5();

    const std::shared_ptr<BonusRowsList>& list() const { return list_; }
    const std::shared_ptr<BigPinkX5Button>& x5Button() const { return x5_; }
    const std::shared_ptr<BigGoldButton>& collectButton() const { return collect_; }
    const std::shared_ptr<HoroscopePanel>& horoscopePanel() const { return horoscope_; }
    const std::shared_ptr<HoroscopePreview>& preview() const { return preview_; }
    const std::shared_ptr<platform::display::Image>& header() const { return header_; }

    void dispose() override;

protected:
    void createComponents();
    virtual void createComponent_Back();
    virtual void createComponent_Header();
    virtual void createComponent_List();
    virtual void createComponent_Buttons();
    virtual void createComponent_Horoscope();
    virtual void createHoroscopePreview();
    // The record has the three horoscope fields (both record kinds always do).
    bool hasHoroscope() const;
    void placeHeader(const std::shared_ptr<platform::display::Image>& header);
    void placeList(const std::shared_ptr<BonusRowsList>& list);

    std::shared_ptr<BonusVO> _data;
    std::shared_ptr<platform::display::Image> shadow_;
    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<platform::display::Image> header_;
    std::shared_ptr<BonusRowsList> list_;
    std::shared_ptr<BigPinkX5Button> x5_;
    std::shared_ptr<BigGoldButton> collect_;
    std::shared_ptr<HoroscopePanel> horoscope_;
    std::shared_ptr<HoroscopePreview> preview_;

private:
    void createX5(double listX);
    void cancelTweens();
    void removePreview();
};

}  // namespace zelvo
