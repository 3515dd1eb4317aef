/*
 * Builds the medium window frame and reports a press on its close button as a CLOSE event.
 * Positions are worked out from the background's width when each part is made, and only the header
 * is placed again later, when its text changes. Subclasses change the frame by overriding single
 * build steps.
 */
#include "gameViews/PopupWindows/base/MediumWindowView.h"

#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void MediumWindowView::initClass(const std::any& obj, const std::shared_ptr<ProtoPopupModel>& /*model*/) {
    _windowData = obj;
    createComponents();
}

void MediumWindowView::createComponents() {
    // The background has to come first, because the two steps after it read backgroundWidth(),
    // which is 0 until the image exists.
    createComponent_Back();
    createComponent_CloseButton();
    createComponent_Header();
}

void MediumWindowView::createComponent_Back() {
    _background = MainTextureUI::createImgByName(MainTextureUI::AMULET_SMALL_BG);
    if (!_background) return;
    _background->touchable(false);
    addChild(_background);
}

void MediumWindowView::createComponent_CloseButton() {
    _btnClose = std::make_shared<SmallWindowCloseButton>();
    // For a background 317 wide the button stands at x = 277.
    _btnClose->x(backgroundWidth() - 40);
    _btnClose->y(10);
    // The listener stays on after a press, so each further press sends CLOSE again.
    _btnClose->addEventListener(BaseButton::TRIGGERED, [this] { onCloseClick(); });
    addChild(_btnClose);
}

void MediumWindowView::createComponent_Header() {
    _header = std::make_shared<GpuTextField>(100, 35, "", "Arial", 27, 0xFFCA6B);
    _header->autoScale(false);
    _header->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    _header->touchable(false);
    _header->y(UI_HEADER_Y);
    // The text is still empty here, so this x is provisional until headerText sets a text and
    // centres it.
    _header->x(backgroundWidth() / 2 - _header->width() / 2);
    addChild(_header);
}

void MediumWindowView::headerText(const std::string& text) {
    if (!_header) return;
    _header->text(text);
    // With a background 317 wide and a text 117 wide, x = 158.5 - 58.5 = 100.
    _header->x(backgroundWidth() / 2 - _header->width() / 2);
}

void MediumWindowView::onCloseClick() { dispatchEventWith(CLOSE); }

void MediumWindowView::dispose() {
    _background.reset();
    _header.reset();
    _btnClose.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
