#pragma once

#include <functional>
#include <memory>
#include <string>

#include "utils/GameController.h"

namespace zelvo {

class FreandsOrStrangersModel;
class FreandsOrStrangersTab;
class FreandsOrStrangersView;

// The tab pair of the friends panel, "FRIENDS" and "MORE". Its buttons wear the tournament skin
// while a round runs: they are made again on the hub's "tournament_started" and
// "tournament_ended", and the chosen tab is applied again.
class FreandsOrStrangersController : public GameController {
public:
    FreandsOrStrangersController();
    ~FreandsOrStrangersController() override;

    // Builds the pair in the skin of the moment and applies "freand".
    void initClass();

    const std::shared_ptr<FreandsOrStrangersView>& view() const { return view_; }
    const std::shared_ptr<FreandsOrStrangersModel>& model() const { return model_; }

    void tabsClick(std::function<void(bool)> callback);
    // The tab shown; "" without a model.
    std::string currentState() const;

    void dispose() override;

private:
    void createButtons(bool tournament);
    void removeButtons();
    void switchSkin(bool tournament);

    std::shared_ptr<FreandsOrStrangersView> view_;
    std::shared_ptr<FreandsOrStrangersModel> model_;
    platform::core::ListenerId started_ = 0;
    platform::core::ListenerId ended_ = 0;
};

}  // namespace zelvo
