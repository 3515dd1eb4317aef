#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The popup manager in the least form its callers need so far: which kinds of popup are open.
// At most one popup of a kind is open; "all_window_closed" announces that the last one has gone.
class PopupWindowsController : public platform::core::EventDispatcher {
public:
    static constexpr const char* ALL_WINDOW_CLOSED = "all_window_closed";

    // Popup kinds.
    static constexpr const char* STORES = "STORES";
    static constexpr const char* SCORES = "SCORES";
    static constexpr const char* PAY_TABLE = "PAY_TABLE";
    static constexpr const char* RUN_OUT_OF_COINS = "RUN_OUT_OF_COINS";
    static constexpr const char* BALANCING_BONUS = "BALANCING_BONUS";
    // The generic server-error window, data {"message": text}.
    static constexpr const char* ERROR_POPUP = "ERROR_POPUP";

    // Opens a popup of the kind unless one is open (its data is then ignored).
    void createPopub(const std::string& type, std::any obj = {});
    // Closes the popup of the kind; the last one to close announces "all_window_closed".
    void dellPopub(const std::string& type);
    bool checkExist(const std::string& type) const;
    bool popupOpen() const { return !open_.empty(); }

private:
    std::vector<std::string> open_;
};

}  // namespace zelvo
