#pragma once

namespace zelvo {

// What a responder hands its caller's finish callback when a purchase ends (or is put on hold).
// Only three combinations occur: granted {true, false, false}, failed {false, true, false} and on
// hold {false, false, true}.
struct PaymentOutcome {
    bool result = false;    // the goods were granted
    bool error = false;     // failed, cancelled, not verified or verified with a refusing status
    bool deferred = false;  // the store put the purchase on hold

    static PaymentOutcome granted() { return {true, false, false}; }
    static PaymentOutcome failed() { return {false, true, false}; }
    static PaymentOutcome onHold() { return {false, false, true}; }
    bool operator==(const PaymentOutcome&) const = default;
};

}  // namespace zelvo
