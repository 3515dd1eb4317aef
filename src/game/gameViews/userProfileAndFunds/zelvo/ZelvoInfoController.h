#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/GameController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class ZelvoInfoModel;
class ZelvoInfoView;

// The Zelvo points line of the profile panel. Every call before `initClass` does nothing.
class ZelvoInfoController : public GameController, public TestInterface {
public:
    ZelvoInfoController();

    void initClass();
    // The view; before `initClass` a new, unbuilt one.
    const std::shared_ptr<ZelvoInfoView>& view() const { return view_; }
    const std::shared_ptr<ZelvoInfoModel>& model() const { return model_; }
    // The number on show (0 before `initClass`); writing shows it at once.
    std::int32_t zelvoValue() const;
    void zelvoValue(std::int32_t value);
    void updateZelvo();
    void changeZelvoWithTimer();
    void changeZelvo();
    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }
    void dispos();
    void dispose() override { dispos(); }

private:
    std::shared_ptr<ZelvoInfoView> view_;
    std::shared_ptr<ZelvoInfoModel> model_;
};

}  // namespace zelvo
