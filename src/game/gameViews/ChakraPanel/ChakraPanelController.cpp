/*
 * Owns the parts of the chakra panel and passes the server's answers and the end of each spin on
 * to them. initClass must run first: it registers the panel for the static calls and makes the
 * model, without which the refreshes do nothing. The model remembers the chakra and points last
 * seen, and the end-of-spin check compares the player's record with them to tell whether a new
 * chakra has opened. The opened column reports its height back here, and the whole panel moves to
 * suit.
 */
#include "gameViews/ChakraPanel/ChakraPanelController.h"

#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasController.h"
#include "gameViews/ChakraPanel/ChakraPanelModel.h"
#include "gameViews/ChakraPanel/InfoText/InfoTextController.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"
#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/json/Json.h"
#include "utils/WeakSelf.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace {
// Held weakly, so the registration does not keep the panel alive; once the panel is gone, lock()
// gives null.
std::weak_ptr<ChakraPanelController>& registered() {
    static std::weak_ptr<ChakraPanelController> panel;
    return panel;
}
}  // namespace

std::shared_ptr<ChakraPanelController> ChakraPanelController::chakraPanelController() { return registered().lock(); }

void ChakraPanelController::initClass() {
    // Registering comes before the guard, so a repeated call makes this panel the current one
    // again without building its parts twice.
    registered() = sharedSelf(*this);
    if (mModel || !mView) return;
    mOpened = std::make_shared<AlradyOpenChackrasController>();
    mOpened->initClass();
    mOpened->view()->y(80);
    mView->addChild(mOpened->view());
    mNext = std::make_shared<NextChackraController>();
    mNext->initClass();
    mView->addChild(mNext->view());
    mCaption = std::make_shared<InfoTextController>();
    mCaption->initClass();
    mCaption->view()->y(-5);
    mView->addChild(mCaption->view());
    mPopups = std::make_shared<ChakraPopupsController>();
    mPopups->initClass();
    mView->addChild(mPopups->view());
    mModel = std::make_shared<ChakraPanelModel>(mView, mOpened, mNext, mCaption);

    // The panel owns the opened column, so a strong pointer kept in the column's callback would
    // form a cycle and neither would be freed.
    std::weak_ptr<ChakraPanelController> weak = sharedSelf(*this);
    mOpened->returnReposition([weak](double height) {
        if (auto self = weak.lock()) self->returnReposition(height);
    });
}

void ChakraPanelController::chackrasStartInformation() { ServerRequest().newRequest(ServerRequest::CHAKRAS); }

void ChakraPanelController::updateFromServer() {
    if (mModel) mModel->updateChackrasView();
}

void ChakraPanelController::updateZelvoFromServer() {
    if (!mModel) return;
    mModel->updateZelvoPoints();
    checkForUpdateChackrasView();
}

void ChakraPanelController::checkForUpdateChackrasView() {
    // The id tested is the remembered one, not the record's: when a first chakra opens, this still
    // skips the refresh until remember() has run.
    if (mModel && mModel->chakraId() != 0) mModel->updateChackrasView();
}

void ChakraPanelController::updateChackrasBeforeNewSpin() {
    const Player& user = MainServerVars::user();
    const ServerRequest request;
    auto main = GameMain::main();
    // If chakra 3 is remembered and the record still says 3, the stage ends here; if the record
    // says 4, the window opens instead. Without a model there is nothing to compare, and the stage
    // ends here too.
    if (!mModel || user.chakraId() == mModel->chakraId()) {
        if (mModel && user.zelvo() != mModel->zelvo()) request.newRequest(ServerRequest::CHAKRAS_CURRENT);
        // Must follow the points check above, which would otherwise compare the record with itself
        // and send no request.
        if (mModel) mModel->remember();
        if (auto model = main->model()) model->endChakraPanelUpdate();
        return;
    }
    // The window asks for the chakra's record as it opens, and ends the stage when it is left.
    if (auto popups = main->popupWindows())
        popups->createPopub(PopupWindowsController::NEW_CHAKRA, platform::json::Json{{"id", user.chakraId()}});
    if (mNext) mNext->allNoActive();
    request.newRequest(ServerRequest::CHAKRAS_CURRENT);
    request.newRequest(ServerRequest::CHAKRAS_OPENED);
    // Remembered only after the comparison, and needed so that the same chakra does not open the
    // window again after the next spin.
    mModel->remember();
}

void ChakraPanelController::newPopup(const std::shared_ptr<ChakraVO>& chakra, const platform::display::Point& point) {
    if (mPopups) mPopups->createChadkraPopup(chakra, point);
}

void ChakraPanelController::newPopupBeside(const std::shared_ptr<ChakraVO>& chakra,
                                           const platform::display::DisplayObject& from, double dx, double dy) {
    const auto panel = chakraPanelController();
    if (!panel || !panel->view() || !chakra) return;
    // Subtracting the two stage origins turns the entry's place into a point of the panel. An
    // entry at (60, 400), a panel at (10, 300) and an offset of (35, 15) give (85, 115).
    const auto own = from.localToGlobal({0, 0});
    const auto origin = panel->view()->localToGlobal({0, 0});
    panel->newPopup(chakra, {own.x - origin.x + dx, own.y - origin.y + dy});
}

void ChakraPanelController::returnReposition(double height) {
    if (!mView || mView->disposed()) return;
    // Three entries make a column 144 px high, so y becomes 335 - 72 = 263.
    mView->y(sChakraPanelY - height / 2);
}

std::int32_t ChakraPanelController::shownChakraId() const { return mModel ? mModel->chakraId() : 0; }
std::int32_t ChakraPanelController::shownZelvo() const { return mModel ? mModel->zelvo() : 0; }

void ChakraPanelController::dispose() {
    // Another panel may have registered since; its registration is then left in place.
    if (registered().lock().get() == this) registered().reset();
    if (mPopups) mPopups->dispose();
    if (mCaption) mCaption->dispose();
    if (mNext) mNext->dispose();
    if (mOpened) mOpened->dispose();
    if (mModel) mModel->dispose();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mPopups.reset();
    mCaption.reset();
    mNext.reset();
    mOpened.reset();
    mModel.reset();
    mView.reset();
}

}  // namespace zelvo
