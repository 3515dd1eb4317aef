/*
 * Traces a live payload and hands its "message" to the chat: text goes over as it is, any other
 * value as its JSON text. A missing or null message, or no chat, drops it.
 */
#include "utils/connections/SocketBriges/ChatMessage.h"

#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

namespace pj = platform::json;

void ChatMessage::parseResponse(const Json& payload) {
    ExternalTrace("ChatMessage " + pj::stringify(payload));
    const Json* text = pj::find(payload, "message");
    if (!text || text->is_null()) return;
    const auto chat = ChatsController::chat();
    if (!chat) return;
    chat->cammingMassege(text->is_string() ? text->get_ref<const std::string&>() : pj::stringify(*text));
}

}  // namespace zelvo
