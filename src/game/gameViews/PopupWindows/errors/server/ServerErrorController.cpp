#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"

#include "gameViews/GameMain.h"
#include "utils/WeakSelf.h"

namespace zelvo {

std::string ServerErrorController::message() const {
    const Json* value = platform::json::find(data_, "message");
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

void ServerErrorController::tryAgain() {
    auto keep = sharedSelf(*this);
    close();
    if (auto main = GameMain::main()) main->ReLogin();
}

}  // namespace zelvo
