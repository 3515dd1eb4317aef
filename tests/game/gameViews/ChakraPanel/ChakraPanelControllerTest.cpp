// The least chakra panel: the catalogue asked for when the screen is built, and at the end of a
// spin the chakra commands that the spin's chakra and points call for, each check ending the
// chakra stage once.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"

namespace zelvo {
namespace {

// A barrel that only writes down that it was told to present the result.
class QuietBarrel : public Barrel {
public:
    void startRotation(int, int) override {}
    void burrelStoped() override {}
};

class ChakraPanelControllerTest : public test::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        MainServerVars::user().chakraId(0);
        MainServerVars::user().zelvo(0);
        screen->barrel_ = std::make_shared<QuietBarrel>();
        build();
        countStops();
    }
    void TearDown() override {
        MainServerVars::user().chakraId(0);
        MainServerVars::user().zelvo(0);
        SlotFixture::TearDown();
    }

    // The chakra commands sent from request `from` on, by path. Every command is answered in
    // turn, so that the next one goes out: a chakra by id with its record, the rest with none.
    std::vector<std::string> chakraCommands(std::size_t from = 0) {
        std::vector<std::string> paths;
        for (std::size_t i = from; i < fake->count(); ++i) {
            std::string url = fake->request(i).url.substr(std::string(BASE).size());
            url = url.substr(0, url.find('?'));
            if (url == "vadar") continue;
            std::string body = "{}";
            if (url.rfind("chakras", 0) == 0) {
                paths.push_back(url);
                const std::string id = url.rfind("chakras/", 0) == 0 ? url.substr(8) : "";
                body = !id.empty() && std::isdigit(static_cast<unsigned char>(id[0])) ? R"({"data":{"id":)" + id + "}}"
                                                                                      : R"({"data":null})";
            }
            fake->answer(i, 200, body);
            rt.runPosted();
        }
        return paths;
    }

    // A whole spin whose answer brings the chakra id and the points; the win cycle ends at once.
    void spin(int chakraId, int zelvo) {
        screen->startRotation(1);
        Json data = Answer{}.data();
        data["chakraId"] = chakraId;
        data["totalZelvo"] = zelvo;
        fake->answer(lastSpin(), 200, Json{{"data", data}}.dump());
        rt.runPosted();
        model()->burrelStoped();
        model()->endZelvoEffect();
        model()->zelvoReelEnded();
        model()->endFirstAnimationIconWin();
    }
};

TEST_F(ChakraPanelControllerTest, SendsWhatTheSpinsChakraAndPointsCallFor) {
    EXPECT_EQ(chakraCommands(), (std::vector<std::string>{"chakras"})) << "once, when the screen is built";

    // The login's full refresh: chakra 2 of the record, 250 points.
    MainServerVars::user().chakraId(2);
    MainServerVars::user().zelvo(250);
    screen->updateChackras();

    struct Case {
        const char* name;
        int chakraId, zelvo;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"the same chakra and points", 2, 250, {}},
        {"new points", 2, 260, {"chakras/current"}},
        {"a new chakra", 3, 300, {"chakras/3", "chakras/current", "chakras/opened-chakras"}},
        {"the new chakra remembered", 3, 300, {}},
    };
    int spins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = fake->count();
        spin(c.chakraId, c.zelvo);
        ++spins;
        EXPECT_EQ(stops, spins) << "the chakra stage ends once, at once";
        EXPECT_EQ(chakraCommands(from), c.sent);
    }
    const auto& panel = *screen->chakraPanel();
    EXPECT_EQ(panel.shownChakraId(), 3);
    EXPECT_EQ(panel.shownZelvo(), 300);
}

}  // namespace
}  // namespace zelvo
