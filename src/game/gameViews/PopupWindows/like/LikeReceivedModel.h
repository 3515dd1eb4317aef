#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "platform/json/Json.h"

namespace zelvo {

// The received-reward window's model: a medium window (317 by 342) whose view data is the opening
// record with `count` (100 when it has none), the two-line `title` and `collect_title`.
// `collect` adds the count to the player's silver once; the server granted it already.
class LikeReceivedModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;
    static constexpr std::int32_t DEFAULT_COUNT = 100;

    LikeReceivedModel();

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    const platform::json::Json& getViewDataObject() const { return data_; }
    // The silver shown and credited.
    std::int32_t count() const;
    // Adds the count to the player's silver (at most once) and lets the profile panel count up.
    void collect();
    bool collected() const { return collected_; }

protected:
    void afterShow() override;

private:
    platform::json::Json data_ = platform::json::Json::object();
    bool collected_ = false;
};

}  // namespace zelvo
