/*
 * Turns the loosely typed JSON of a tournament result into what the result windows show. The
 * readers answer a missing or wrongly typed field with an empty value instead of failing. `ownRow`
 * finds the current player in a top three, `sharePost` builds the texts of a share post for a
 * place, and the two openers hand a finished record to the popup manager.
 */
#include "gameViews/tournament/TournamentResults.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/tournament/windows/CEndedTournament.h"
#include "gameViews/tournament/windows/CRoundCongratulations.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo::TournamentResults {

namespace pj = platform::json;

const char* placeWord(std::int32_t place) {
    switch (place) {
        case 1: return "first";
        case 2: return "second";
        case 3: return "third";
        default: return nullptr;
    }
}

Json listOf(const Json& record, const char* key) {
    const Json* found = pj::find(record, key);
    // The list is copied out, so the result doesn't depend on how long `record` lives.
    return found && found->is_array() ? *found : Json::array();
}

Json recordOf(const Json& record, const char* key) {
    const Json* found = pj::find(record, key);
    return found && found->is_object() ? *found : Json::object();
}

std::pair<Json, std::int32_t> ownRow(const Json& top3) {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player || !top3.is_array()) return {Json(), 0};
    std::int32_t number = 0;
    for (const Json& row : top3) {
        // Counted before the checks, so a skipped row still takes a number: with no `user` in row
        // 1 and the player in row 2, the result is 2.
        ++number;
        const Json* user = pj::find(row, "user");
        if (!user || !user->is_object() || !pj::isSet(*user, "user_id")) continue;
        if (pj::readInt(*user, "user_id") == player->id()) return {row, number};
    }
    return {Json(), 0};
}

Json sharePost(const Json& shareObject, std::int32_t place) {
    if (!shareObject.is_object()) return nullptr;
    const auto post = SharingObjectManager::getInstance().getSharingObject(SharingObjectManager::TOURNAMENT, shareObject);
    if (!post) return nullptr;
    // For a place outside 1 to 3 there is no word, and the description keeps its "{place}" as it
    // is.
    if (const char* word = placeWord(place)) {
        std::string text = post->description();
        // The search goes on behind the inserted word, so replaced text is not scanned again; 7 is
        // the length of "{place}".
        for (auto at = text.find("{place}"); at != std::string::npos; at = text.find("{place}", at + std::string(word).size()))
            text.replace(at, 7, word);
        post->description(text);
    }
    return {{"title", post->title()}, {"description", post->description()}, {"url", post->url()}, {"image", post->image()}};
}

std::shared_ptr<ProtoPopupController> openEnded(const Json& data) {
    const auto popups = GameMain::main()->popupWindows();
    return popups ? popups->createPopub(PopupKind::of<CEndedTournament>(), data) : nullptr;
}

std::shared_ptr<ProtoPopupController> openCongratulations(const Json& data) {
    const auto popups = GameMain::main()->popupWindows();
    return popups ? popups->createPopub(PopupKind::of<CRoundCongratulations>(), data) : nullptr;
}

}  // namespace zelvo::TournamentResults
