#include "utils/connections/HTTPConnect.h"

#include <utility>

namespace zelvo {

namespace {
std::string& base() {
    static std::string value;
    return value;
}
}  // namespace

const std::string& HTTPConnect::serverPath() { return base(); }
void HTTPConnect::serverPath(std::string value) { base() = std::move(value); }

}  // namespace zelvo
