/*
 * Keeps the live server's address and the single connection to it in one function-local record
 * shared by the static accessors. Constructing a SoketConnect only fills that record's empty
 * connection slot, so the object itself holds nothing.
 */
#include "utils/connections/SoketConnect.h"

#include <utility>

#include "utils/connections/SoketIoClient.h"

namespace zelvo {

namespace {
struct Where {
    std::string host = SoketConnect::DEFAULT_HOST;
    std::int32_t port = SoketConnect::DEFAULT_PORT;
    std::shared_ptr<SoketIoClient> connection;
};
// Built on first use, with the default address and no connection.
Where& where() {
    static Where value;
    return value;
}
}  // namespace

SoketConnect::SoketConnect() {
    if (!where().connection) where().connection = std::make_shared<SoketIoClient>(host(), port());
}

const std::string& SoketConnect::host() { return where().host; }
void SoketConnect::host(std::string value) { where().host = std::move(value); }
std::int32_t SoketConnect::port() { return where().port; }
void SoketConnect::port(std::int32_t value) { where().port = value; }
SoketIoClient* SoketConnect::socket() { return where().connection.get(); }
void SoketConnect::socket(std::shared_ptr<SoketIoClient> connection) { where().connection = std::move(connection); }

}  // namespace zelvo
