#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/cButton.h"
#include "utils/components/buttonStates/TextStatesForButton.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/TextStyle.h"

namespace zelvo {

class ConfirnBuyModel;
class ConfirnBuyView;
class PriceElement;
class SmallPopupBtnClose;
class StoreAmuletImg;
class StorePackage;
class TextYouHave;

// The confirmation of an amulet bought for silver (popup kind CONFIRM_BY), opened with the
// `StorePackage`: from the top the small background and its close button, the funds line, a
// divider, "Confirm your purchase", the amulet's picture, its name and the package's
// description, the price, and CANCEL and BUY. BUY (with the time a bought copy lasts on its
// second line, for a timed amulet) sends the purchase for that package and closes; the store
// stays open under it. CANCEL and the close button close it with their analytics events;
// Escape closes it without one.
class ConfirnBuyController : public ProtoPopupController {
public:
    static constexpr const char* CONFIRM_YOUR = "Confirm your purchase";
    static constexpr const char* CANCEL = "CANCEL";
    static constexpr const char* BUY = "BUY";
    static constexpr double FUNDS_Y = 20;
    static constexpr double HEADLINE_Y = 55;
    static constexpr double PICTURE_X = 118;
    static constexpr double PICTURE_Y = 80;
    static constexpr double NAME_Y = 170;
    static constexpr double DESCRIPTION_Y = 195;
    static constexpr double PRICE_Y = 245;
    static constexpr double BUTTONS_Y = 285;
    static constexpr double BUTTONS_GAP = 16;

    // The second line of BUY for an item that lasts `limitedTime` seconds ("" for 0: BUY alone).
    static std::string buyLabel(std::int32_t limitedTime);

    void initClass(const std::any& obj = {}) override;
    void dispose() override;

    const std::shared_ptr<StorePackage>& package() const { return package_; }
    std::shared_ptr<ConfirnBuyView> confirmView() const;
    const std::shared_ptr<TextYouHave>& funds() const { return funds_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& headline() const { return headline_; }
    const std::shared_ptr<StoreAmuletImg>& picture() const { return picture_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& itemName() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<PriceElement>& price() const { return price_; }
    const std::shared_ptr<SmallPopupBtnClose>& closeButton() const { return close_; }
    const std::shared_ptr<cButton>& cancelButton() const { return cancel_; }
    // BUY (a cButtonWithTwoFonts), or GET COINS in the not-enough-silver popup.
    const std::shared_ptr<cButton>& okButton() const { return ok_; }

protected:
    virtual void createComponents();
    // The headline.
    virtual void createConfirmYour();
    virtual void createButtons();
    // The right-hand button.
    virtual void OkBtnClick();
    void CancelBtnClick();
    // CANCEL, listened to.
    void createCancelButton();
    // Listens to `ok_`: a press runs `OkBtnClick` (the subclass's, where it has one).
    void listenOk();

    // A small state-texture button of `skin` with a bold label in the colours and shadows of its
    // kind (gold or purple), the label across the button's width.
    static void styleSmallButton(cButton& button, const TextureStatesForButton& skin, const std::string& label,
                                 const TextStatesForButton& colors, const InterfaceColors::ShadowSet& filters);
    // Puts the two buttons side by side, centred, at the bottom.
    void placeButtons(const std::shared_ptr<cButton>& left, const std::shared_ptr<cButton>& right);
    void addHeadline(const std::string& text, double height, const TextStyle& style);
    // The "store_popup" event with the action and the package's name.
    void sendEvent(const std::string& action) const;

    std::shared_ptr<StorePackage> package_;
    std::shared_ptr<cButton> cancel_;
    std::shared_ptr<cButton> ok_;

private:
    void listen(cButton& button, void (ConfirnBuyController::*handler)());

    std::int32_t silver_ = 0;
    std::shared_ptr<TextYouHave> funds_;
    std::shared_ptr<platform::canvas::GpuTextField> headline_;
    std::shared_ptr<StoreAmuletImg> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<PriceElement> price_;
    std::shared_ptr<SmallPopupBtnClose> close_;
};

}  // namespace zelvo
