#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/HtmlPrefix.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;
namespace json = platform::json;

std::string ServerErrorView::messageOf(const std::any& obj) {
    const auto* record = std::any_cast<json::Json>(&obj);
    if (!record || !record->is_object()) return "";
    const auto* message = json::find(*record, "message");
    return message ? json::toText(*message) : "";
}

void ServerErrorView::keepLinesWhole(GpuTextField& field) {
    const std::string& text = field.text();
    int lines = 1;
    for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 4)) ++lines;
    while (field.nativeField().numLines() > lines && field.fontSize() > MIN_FONT_SIZE) field.fontSize(field.fontSize() - 1);
}

void ServerErrorView::createComponents() {
    MediumWindowView::createComponents();

    _tfDescription = std::make_shared<GpuTextField>(240, 150, "", platform::canvas::Fonts::TITLE, 35, 0xFFFFFF);
    _tfDescription->hAlign(platform::canvas::TextAlign::Center);
    _tfDescription->vAlign(platform::canvas::VerticalAlign::Top);
    _tfDescription->autoScale(false);
    _tfDescription->touchable(false);
    _tfDescription->isHtmlText(true);
    // The box holds no more characters than its lines at the least size (no glyph narrower than a
    // fifth of it, no line lower than 0.8 of it): a longer message is cut before it is laid out,
    // and what the box does not show once the lines are kept whole is cut off with "...".
    constexpr double MOST_SHOWN = (240 / (MIN_FONT_SIZE / 5.0) + 2) * (150 / (MIN_FONT_SIZE * 0.8) + 2);
    _tfDescription->text(platform::canvas::htmlPrefix(messageOf(_windowData), static_cast<std::size_t>(MOST_SHOWN)));
    keepLinesWhole(*_tfDescription);
    StringUtils::fitText(_tfDescription.get(), _tfDescription->text());
    _tfDescription->x(backgroundWidth() / 2 - 120);
    _tfDescription->y(65);
    addChild(_tfDescription);

    _btnCancel = std::make_shared<cButton>();
    _btnCancel->initClass(TextursForButtons::PopupsOkButton());
    _btnCancel->text(buttonTitle());
    _btnCancel->fontName(platform::canvas::Fonts::TITLE);
    _btnCancel->fontSize(28);
    _btnCancel->fontColor(InterfaceColors::goldButtonText());
    _btnCancel->fontFilters(InterfaceColors::goldButtonFilters());
    _btnCancel->fontWidth(200);
    _btnCancel->fontY(18);
    _btnCancel->x(backgroundWidth() / 2 - _btnCancel->width() / 2);
    _btnCancel->y(220);
    _btnCancel->buttonClick([this] { dispatchEventWith(CLOSE); });
    addChild(_btnCancel);
}

void ServerErrorView::dispose() {
    if (_btnCancel) _btnCancel->buttonClick(nullptr);
    _btnCancel.reset();
    _tfDescription.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
