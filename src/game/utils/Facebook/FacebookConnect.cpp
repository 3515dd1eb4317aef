#include "utils/Facebook/FacebookConnect.h"

#include <utility>

namespace zelvo {

namespace {
std::string& appId() {
    static std::string value;
    return value;
}
}  // namespace

const std::string& FacebookConnect::APP_ID() { return appId(); }
void FacebookConnect::APP_ID(std::string value) { appId() = std::move(value); }

}  // namespace zelvo
