#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the start bonus record: it becomes `start_bonus` of the static model, as a
// welcome or a daily bonus by its `name_bonus` (a kind that is null or missing counts as daily),
// and the silver it brings is reported to the analytics. A record that is none changes nothing;
// one of an unknown kind is logged and ignored.
class Daily : public BaseResponse {
public:
    static constexpr const char* WELCOME = "welcome";
    static constexpr const char* DAILY = "daily";

    void parseResponse(const Json& bonus) override;
};

}  // namespace zelvo
