#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of strangers: the players of the game who are no friends join the
// player storage, those it does not hold yet announced together in one "stranger_added".
// Whether more pages follow is the strangers list's decision, from the size of the page.
class ResponseStrangers : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
