/*
 * Builds a row in two steps: parseData copies what the row needs from the record into the view
 * data, and init creates the pieces from that data and starts listening for the stage. A title set
 * in the view data after init does not change the text already built.
 */
#include "ui/components/list/BaseItemRender.h"

#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

// The base parseData copies only the name, so this stays 0 until a subclass puts an id into the
// view data.
int BaseItemRender::id() const { return pj::readInt(viewDataObject_, "id"); }

void BaseItemRender::parseData(const pj::Json& record) {
    if (const pj::Json* name = pj::find(record, "name")) viewDataObject_["title"] = *name;
}

void BaseItemRender::init() {
    createComponents();
    addedListener_ = addEventListener(ADDED_TO_STAGE, [this] { onAddedToStage(); });
    removedListener_ = addEventListener(REMOVED_FROM_STAGE, [this] { onRemovedFromStage(); });
}

void BaseItemRender::createComponents() { createComponent_Title(); }

void BaseItemRender::createComponent_Title() {
    const pj::Json* title = pj::find(viewDataObject_, "title");
    // A record without a name leaves no title in the view data, and title_ then stays null.
    if (!title) return;
    title_ = std::make_shared<GpuTextField>(maxWidthTitle_, 30, pj::toText(*title), "Arial", 14, 0xFFFFFF);
    title_->bold(true);
    title_->hAlign(platform::canvas::TextAlign::Left);
    title_->vAlign(platform::canvas::VerticalAlign::Center);
    title_->autoScale(false);
    title_->touchable(false);
    StringUtils::cutTextField(title_.get(), maxWidthTitle_, "...");
    addChild(title_);
}

void BaseItemRender::dispose() {
    if (disposed()) return;
    // A listener id of 0 means none was added, as when the row is disposed before init.
    if (addedListener_) removeEventListener(addedListener_);
    if (removedListener_) removeEventListener(removedListener_);
    addedListener_ = removedListener_ = 0;
    if (title_) {
        title_->removeFromParent(true);
        title_.reset();
    }
    viewDataObject_ = pj::Json::object();
    IScrollItemRender::dispose();
}

}  // namespace zelvo
