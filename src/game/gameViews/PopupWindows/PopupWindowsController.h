#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupController;

// The popup manager in the least form its callers need so far: which popups are open, one per
// kind at most; opening an open kind returns the open popup (its data then ignored).
// "all_window_closed" announces that the last one has gone. No window or dim layer is shown.
// A kind whose controller class exists here makes that controller; any other kind gets a plain
// popup controller.
class PopupWindowsController : public platform::core::EventDispatcher {
public:
    static constexpr const char* ALL_WINDOW_CLOSED = "all_window_closed";

    // Popup kinds.
    static constexpr const char* STORES = "STORES";
    static constexpr const char* SCORES = "SCORES";
    static constexpr const char* PAY_TABLE = "PAY_TABLE";
    static constexpr const char* RUN_OUT_OF_COINS = "RUN_OUT_OF_COINS";
    static constexpr const char* BALANCING_BONUS = "BALANCING_BONUS";
    static constexpr const char* NEW_CHAKRA = "NEW_CHAKRA";
    static constexpr const char* GIFT_SEND_SILVER = "GIFT_SEND_SILVER";
    // The generic server-error window, data {"message": text}.
    static constexpr const char* ERROR_POPUP = "ERROR_POPUP";

    // Opens a popup of the kind with its data (a record, as `platform::json::Json`) unless one is
    // open; answers the open popup.
    std::shared_ptr<ProtoPopupController> createPopub(const std::string& type, std::any obj = {});
    // Closes the popup of the kind; the last one to close announces "all_window_closed".
    void dellPopub(const std::string& type);
    void dellPopub(const ProtoPopupController* popup);
    // The open popup of the kind, or none.
    std::shared_ptr<ProtoPopupController> checkExist(const std::string& type) const;
    bool popupOpen() const { return !open_.empty(); }

private:
    void remove(std::size_t index);

    std::vector<std::pair<std::string, std::shared_ptr<ProtoPopupController>>> open_;
};

}  // namespace zelvo
