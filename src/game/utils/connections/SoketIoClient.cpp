#include "utils/connections/SoketIoClient.h"

namespace zelvo {

// Without a channel to send on, an outgoing event is lost, as one sent while the channel is down.
void SoketIoClient::sendRequest(const std::string&, const platform::json::Json&) {}

}  // namespace zelvo
