/*
 * Lays out a friend's row from left to right and manages its picture. parseData fills the row
 * data, createComponents places the parts from it, and the stage callbacks load, show and hide the
 * picture. The picture object therefore exists before its address is loaded, and a row that never
 * reaches the display loads nothing.
 */
#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"

#include "ui/components/checkbox/CheckBox.h"
#include "ui/components/images/ExternalImage.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "ui/components/radiobutton/RadioButtonGreen.h"

namespace zelvo {

namespace pj = platform::json;

FriendItemRender::FriendItemRender() { maxWidthTitle_ = 140; }

void FriendItemRender::parseData(const pj::Json& record) {
    const auto copy = [&](const char* from, const char* to) {
        // A key missing from the record leaves the row data as it was.
        if (const pj::Json* value = pj::find(record, from)) viewDataObject_[to] = *value;
    };
    copy("avatar", "avatar");
    copy("name", "name");
    copy("id", "user_id");
    copy("facebook_id", "facebook_id");
    BaseCheckedItemRender::parseData(record);
}

// Null until the base has created one of the two; the row keeps ownership of what is returned.
CheckBox* FriendItemRender::mark() const {
    if (checkBoxElement_) return checkBoxElement_.get();
    return radioElement_.get();
}

void FriendItemRender::createComponents() {
    BaseCheckedItemRender::createComponents();
    CheckBox* box = mark();
    // Each part starts GAP after `right` and is centred between MARK_Y and `bottom`. With no mark
    // the picture sits at x 6 and y 5 + (30 - 25) / 2 = 7.5, and the name at x 31 + 6 = 37.
    double right = 0;
    double bottom = HEIGHT;
    if (box) {
        box->x(MARK_X);
        box->y(MARK_Y);
        right = box->x() + box->width();
        bottom = box->y() + box->height();
    }
    const std::string avatar = pj::readText(viewDataObject_, "avatar");
    if (!avatar.empty()) {
        picture_ = std::make_shared<ExternalImage>();
        picture_->scaledWidth(PICTURE_SIZE);
        picture_->scaledHeight(PICTURE_SIZE);
        picture_->touchable(false);
        picture_->visible(false);
        picture_->x(right + GAP);
        picture_->y(MARK_Y + ((bottom - MARK_Y) - PICTURE_SIZE) / 2);
        addChild(picture_);
        right = picture_->x() + PICTURE_SIZE;
    }
    if (title_) {
        title_->bold(false);
        title_->color(TITLE_COLOR);
        title_->x(right + GAP);
        title_->y(MARK_Y + ((bottom - MARK_Y) - title_->height()) / 2);
    }
    createBackground(WIDTH, bottom);
}

void FriendItemRender::onAddedToStage() {
    if (!picture_) return;
    // The row may come and go on the display many times; the check keeps later returns from
    // loading again.
    if (!picture_->isInit()) picture_->init(pj::readText(viewDataObject_, "avatar"), true);
    picture_->visible(true);
}

void FriendItemRender::onRemovedFromStage() {
    if (picture_) picture_->visible(false);
}

void FriendItemRender::dispose() {
    if (picture_) picture_->dispose();
    picture_.reset();
    BaseCheckedItemRender::dispose();
}

}  // namespace zelvo
