/*
 * Maps the numeric status of an invitation's answer to one of two calls on the chain storage,
 * resume or reject.
 */
#include "utils/connections/SocketBriges/ChainResponse.h"

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pj = platform::json;

void ChainResponse::parseResponse(const Json& payload) {
    ExternalTrace("ChainResponse " + pj::stringify(payload));
    // Only a number is an answer: a missing status, a text or a flag changes nothing.
    const Json* status = pj::find(payload, "status");
    if (!status || !status->is_number()) return;
    const auto& chains = GameStorage::getInstance().chainStorage();
    switch (pj::toInt(*status)) {
        case sAccept:
            // The sound is optional: without a game object or a sound player the chain still
            // resumes.
            if (const auto sounds = Zelvo::zelvo() ? Zelvo::zelvo()->embdedSound() : nullptr)
                sounds->soundPlay(EmbdedSounds::ACCEPT_PLAY_CHAIN);
            chains->resumeChain();
            break;
        case sRefuse:
        case sBusy:
        case sOffline:
            chains->rejectChain();
            break;
        // `sWaitFail` (5) has no case of its own and lands here, so the waiting chain stays as it
        // is.
        default:
            break;
    }
}

}  // namespace zelvo
