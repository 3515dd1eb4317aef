#pragma once

namespace zelvo {

// The two statuses of a verification answer. The responders compare the status with "fail"
// themselves; these names are for readers of the code.
struct PaymentStatusEnums {
    static constexpr const char* COMPLETE = "success";
    static constexpr const char* FAIL = "fail";
};

}  // namespace zelvo
