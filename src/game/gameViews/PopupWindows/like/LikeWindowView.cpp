/*
 * Holds the record reading, width choice and title building that subclasses call from their own
 * createComponents. They pass the record in, so one reading can serve the title and the other
 * fields.
 */
#include "gameViews/PopupWindows/like/LikeWindowView.h"

#include "platform/canvas/Fonts.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

pj::Json LikeWindowView::windowRecord() const {
    // The pointer form of any_cast gives null for another type or an empty value instead of
    // throwing, so callers get an object in every case.
    if (const auto* record = std::any_cast<pj::Json>(&_windowData); record && record->is_object()) return *record;
    return pj::Json::object();
}

double LikeWindowView::contentWidth(double fallback) const { return backgroundWidth() > 0 ? backgroundWidth() : fallback; }

void LikeWindowView::createTitle(const pj::Json& record, double width, double height) {
    title_ = std::make_shared<GpuTextField>(width, height, "", platform::canvas::Fonts::TITLE, 26,
                                            0xFFCA6B);
    title_->hAlign(platform::canvas::TextAlign::Center);
    title_->autoScale(false);
    title_->touchable(false);
    title_->y(TITLE_Y);
    StringUtils::fitText(title_.get(), pj::readText(record, "title"));
    addChild(title_);
}

// Subclasses drop their own parts first and then call this, which ends in the frame's disposal.
void LikeWindowView::dispose() {
    title_.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
