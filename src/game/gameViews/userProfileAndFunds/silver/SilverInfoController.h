#pragma once

#include <memory>
#include <string>

#include "utils/GameController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class SilvarInfoModel;
class SilverInfoView;

// The silver line of the profile panel. Every call before `initClass` does nothing.
class SilverInfoController : public GameController, public TestInterface {
public:
    SilverInfoController();

    // `showPercent` decides the percent badge (a coin toss when not given).
    void initClass(int showPercent = -1);
    const std::shared_ptr<SilverInfoView>& view() const { return view_; }
    const std::shared_ptr<SilvarInfoModel>& model() const { return model_; }
    void updateSilver();
    void changeSilver();
    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }
    void dispos();
    void dispose() override { dispos(); }

private:
    std::shared_ptr<SilverInfoView> view_;
    std::shared_ptr<SilvarInfoModel> model_;
};

}  // namespace zelvo
