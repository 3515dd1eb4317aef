#pragma once

#include <memory>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

class StorePackage;

// The handler of an amulet package bought for silver ("BUY_PACKAGE"). Each request carries its
// own purchase as the sender's context (see `send`), so that both steps of the answer use the
// package that was confirmed for it, also when a second purchase was confirmed meanwhile or the
// store has closed. A request sent without one falls back on the open store's `buyAmulet`.
//
// The status step: 200 takes the package's cost (the discount price when set and not 0, else the
// price) from the player's silver and has the profile panel show it at once; 403 (the server
// finds the silver short) opens the not-enough-silver popup for the package while the store is
// open; any other status does nothing. The body step, only after a 200 and for an answer that is
// no error answer: the amulet record of `data` joins the player's special amulets (type 2) or
// becomes the worn amulet (any other type); the open store rebuilds the package's column; the
// profile panel rebuilds its special-amulet timer line.
class StoresBuyPackage : public BaseResponse {
public:
    // What a request carries from its sending to both of its steps.
    struct Purchase {
        std::shared_ptr<StorePackage> package;
        // The HTTP status, once the status step has run (0 before).
        int status = 0;
    };

    // Sends "BUY_PACKAGE" with "id" = the package's id, bound to that package.
    static void send(const std::shared_ptr<StorePackage>& package);

    void userHeader(int status) override;
    void parse(const ResponseEnvelope& envelope) override;
    void parseResponse(const Json& data) override;

private:
    std::shared_ptr<Purchase> purchase() const;
    std::shared_ptr<StorePackage> package() const;

    bool errorAnswer_ = false;
};

}  // namespace zelvo
