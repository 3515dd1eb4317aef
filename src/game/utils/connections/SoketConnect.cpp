#include "utils/connections/SoketConnect.h"

#include <utility>

namespace zelvo {

namespace {
struct Where {
    std::string host = SoketConnect::DEFAULT_HOST;
    std::int32_t port = SoketConnect::DEFAULT_PORT;
};
Where& where() {
    static Where value;
    return value;
}
}  // namespace

const std::string& SoketConnect::host() { return where().host; }
void SoketConnect::host(std::string value) { where().host = std::move(value); }
std::int32_t SoketConnect::port() { return where().port; }
void SoketConnect::port(std::int32_t value) { where().port = value; }

}  // namespace zelvo
