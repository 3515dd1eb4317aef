/*
 * Links the view's close event to the model's hide. The listener is added in initClass and removed
 * in dispose.
 */
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraModel.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void CongratulationsNewChakraModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    ProtoPopupModel::initClass(view, obj);
    // Without a view there is nothing to listen to, and dispose copes with the listener id still
    // being 0.
    if (!view) return;
    closeSource_ = view;
    std::weak_ptr<CongratulationsNewChakraModel> weak = weakSelf(*this);
    closeListener_ = view->addEventListener(BigWindowView::CLOSE, [weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

void CongratulationsNewChakraModel::dispose() {
    // The view is held weakly and may be gone first; then there is no listener left to remove.
    if (auto view = closeSource_.lock(); view && closeListener_) view->removeEventListener(closeListener_);
    closeListener_ = 0;
    closeSource_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
