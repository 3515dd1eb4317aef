#pragma once

#include <memory>

#include "platform/json/Json.h"

namespace zelvo {

class IPaymentProcessor;

// The receiver of one purchase's end. `result` is untyped: the verification answer's `data` (or,
// on the social network's road, the whole answer), a store's event, or a failure record. A road
// calls `onSuccess` or `onFail` at most once; `onDeferred` only before that.
class IPaymentResponder {
public:
    virtual ~IPaymentResponder() = default;
    virtual void onSuccess(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) = 0;
    virtual void onFail(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) = 0;
    virtual void onDeferred(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) = 0;
};

}  // namespace zelvo
