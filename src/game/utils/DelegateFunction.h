#pragma once

#include <tuple>
#include <utility>

namespace zelvo {

// Binds extra arguments behind a callback's own: `create(handler, x)` called with (a, b) calls
// handler(a, b, x) and returns its result. The extra arguments are copied into the function.
class DelegateFunction {
public:
    DelegateFunction() = delete;

    template <class Handler, class... Extra>
    static auto create(Handler handler, Extra... extra) {
        return [handler = std::move(handler), bound = std::make_tuple(std::move(extra)...)](auto&&... args) {
            return std::apply(
                [&](const auto&... more) { return handler(std::forward<decltype(args)>(args)..., more...); }, bound);
        };
    }
};

}  // namespace zelvo
