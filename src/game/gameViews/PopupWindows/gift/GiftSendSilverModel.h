#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "platform/json/Json.h"

namespace zelvo {

class IScrollItemRender;

// The free-silver window's model. Its view data is the opening record (an empty record when the
// opener gave none or gave something else) with `max_selected` set to 50. `sendGift` asks the
// social network for one game request to the ticked friends; nothing goes to the game server and
// the dialog's outcome is not used.
class GiftSendSilverModel : public BaseWindowModel {
public:
    using Rows = std::vector<std::shared_ptr<IScrollItemRender>>;

    static constexpr int MAX_SELECTED = 50;
    static constexpr const char* REQUEST_TITLE = "Send free sliver coins to you friend";
    static constexpr const char* REQUEST_DATA = "free_silver=1";

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override { return data_; }
    const platform::json::Json& data() const { return data_; }

    // The request's message: "I am sending you <free_silver_amount> silver coins. TAMBU!".
    static std::string requestMessage();

    // False without rows; otherwise one game request to the `facebook_id` of each row, in the
    // rows' order (rows without one are left out, and with none left nothing is sent), with the
    // player's free-silver object id, and true.
    bool sendGift(const Rows* users);

private:
    platform::json::Json data_ = platform::json::Json::object();
};

}  // namespace zelvo
