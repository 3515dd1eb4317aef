#include "utils/Facebook/events/AppEvents.h"

#include "utils/DebugTrace.h"

namespace zelvo {

AppEvents& AppEvents::getInstance() {
    static AppEvents instance;
    return instance;
}

void AppEvents::call(const std::string& event, const std::string& action, const platform::json::Json& params) {
    DebugTrace::write("app event " + event + " " + action + " " + platform::json::stringify(params));
}

}  // namespace zelvo
