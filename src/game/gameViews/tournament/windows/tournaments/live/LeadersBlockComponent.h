#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

// The "LEADERS" column of a live tournament item. In this form it keeps the item's shared live
// record and shows nothing; the column stays empty.
class LeadersBlockComponent : public platform::display::Sprite {
public:
    explicit LeadersBlockComponent(std::shared_ptr<platform::json::Json> source) : source_(std::move(source)) {}

    void dispose() override {
        source_.reset();
        Sprite::dispose();
    }

private:
    std::shared_ptr<platform::json::Json> source_;
};

}  // namespace zelvo
