#pragma once
// The slot machine with the chakra panel on the virtual clock and a scripted command route:
// chakra records of the tests, the player placed at a chakra, spins whose answers bring a chakra
// id and points, and the chakra commands answered in turn.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/gameViews/SlotFixture.h"
#include "utils/LoaderForTest.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "utils/globals/GlobalChackra.h"

namespace zelvo::test {

// A barrel that presents nothing.
class QuietBarrel : public Barrel {
public:
    void startRotation(int, int) override {}
    void burrelStoped() override {}
};

// The chakra record of the tests: id n needs n * 100 points and is drawn in 0x10n0n0.
inline platform::json::Json chakraRecord(int id, platform::json::Json extra = platform::json::Json::object()) {
    const std::string n = std::to_string(id);
    platform::json::Json record = {{"id", id},
                                   {"name", "Chakra " + n},
                                   {"zelvo", id * 100},
                                   {"free_spins", id},
                                   {"color", "0x10" + n + "0" + n + "0"},
                                   {"icon_image", "http://img/c" + n + "_icon.png"},
                                   {"tint_image", "http://img/c" + n + "_tint.png"},
                                   {"full_image", "http://img/c" + n + "_full.png"},
                                   {"description", "About chakra " + n}};
    for (const auto& [k, v] : extra.items()) record[k] = v;
    return record;
}
inline std::shared_ptr<GlobalChackra> chakra(int id, platform::json::Json extra = platform::json::Json::object()) {
    return std::make_shared<GlobalChackra>(chakraRecord(id, std::move(extra)));
}

class ChakraFixture : public SlotFixture {
protected:
    void SetUp() override {
        dropPictureCaches();
        SlotFixture::SetUp();
        reset();
        screen->barrel_ = std::make_shared<QuietBarrel>();
        build();
        countStops();
        answerCommands();  // the catalogue asked for at start
    }
    void TearDown() override {
        SlotFixture::TearDown();
        reset();
        dropPictureCaches();
    }
    // The chakras' pictures go through the picture caches, which are made for this test's clock
    // and left empty for the next.
    static void dropPictureCaches() {
        LoaderForTest::dropCaches();
        DynamicAssets::dropInstance();
    }
    static void reset() {
        Player& user = MainServerVars::user();
        user.chakraId(0);
        user.current_chakra_id(0);
        user.zelvo(0);
        user.next_chakra(nullptr);
        user.chackras(std::nullopt);
    }

    ChakraPanelController& panel() { return *screen->chakraPanel(); }

    // The player at chakra `id` (opened 1..id) working towards `id + 1`, with `zelvo` points.
    static void at(int id, int zelvo) {
        Player& user = MainServerVars::user();
        user.chakraId(id);
        user.zelvo(zelvo);
        Player::ChakraList list;
        for (int c = 1; c <= id; ++c) list.push_back(chakra(c));
        user.chackras(list);
        user.next_chakra(chakra(id + 1, {{"lacking_amount_of_zelvo", (id + 1) * 100 - zelvo}}));
    }

    // The path of request i, without the base and the query.
    std::string pathOf(std::size_t i) const {
        std::string url = fake->request(i).url.substr(std::string(BASE).size());
        return url.substr(0, url.find('?'));
    }
    // The paths of the chakra commands sent from request `from` on; every open command answered
    // in turn (so that the next one goes out) with the data `answers` gives for its path, else
    // with none.
    std::vector<std::string> answerCommands(std::size_t from = 0, const std::map<std::string, Json>& answers = {}) {
        std::vector<std::string> paths;
        for (std::size_t i = from; i < fake->count(); ++i) {
            if (!fake->at(i).open()) continue;
            const std::string path = pathOf(i);
            if (path == "vadar") continue;
            if (path.rfind("chakras", 0) == 0) paths.push_back(path);
            const auto it = answers.find(path);
            fake->answer(i, 200, Json{{"data", it == answers.end() ? Json(nullptr) : it->second}}.dump());
            rt.runPosted();
        }
        return paths;
    }
    // The index of the first request from `from` on with that path.
    std::size_t requestTo(const std::string& path, std::size_t from = 0) const {
        for (std::size_t i = from; i < fake->count(); ++i)
            if (pathOf(i) == path) return i;
        return fake->count();
    }

    // A spin whose answer brings the chakra id and the points; the presentation ends at once.
    void spin(int chakraId, int zelvo) {
        screen->startRotation(1);
        Answer answer;
        answer.totalZelvo = zelvo;
        Json data = answer.data();
        data["chakraId"] = chakraId;
        fake->answer(lastSpin(), 200, Json{{"data", data}}.dump());
        rt.runPosted();
        model()->burrelStoped();
        model()->endZelvoEffect();
        model()->zelvoReelEnded();
        model()->endFirstAnimationIconWin();
    }
};

}  // namespace zelvo::test
