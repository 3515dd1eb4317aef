#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class FreandsOrStrangersTab;
class FreandsOrStrangersView;

// The chosen tab of the friends panel ("freand" or "stranger"), its two buttons and the panel's
// tab callback (true: the friends tab). A tap on the tab not chosen sends "main_people" and
// applies its state; the chosen tab takes no taps. It leaves "SwitchFSTabCommand" in the command
// registry, which applies a state by name.
class FreandsOrStrangersModel : public platform::core::EventDispatcher {
public:
    static constexpr const char* sFreandState = "freand";
    static constexpr const char* sStrangerState = "stranger";

    // Takes the view and registers the tab command, bound to this model.
    void initClass(const std::shared_ptr<FreandsOrStrangersView>& view);
    void registerPublicCommands();

    // Remembers the button and makes its tap callback this model's for that tab.
    void addFreand(const std::shared_ptr<FreandsOrStrangersTab>& button);
    void addStranger(const std::shared_ptr<FreandsOrStrangersTab>& button);
    const std::shared_ptr<FreandsOrStrangersTab>& freandButton() const { return freand_; }
    const std::shared_ptr<FreandsOrStrangersTab>& strangerButton() const { return stranger_; }

    void callBack(std::function<void(bool)> callback) { callBack_ = std::move(callback); }
    const std::string& getState() const { return state_; }
    // Applies a state: the tab callback and the looks of both buttons; another text is only
    // remembered.
    void state(const std::string& value);

    // The buttons' tap handlers.
    void onFreandTap();
    void onStrangerTap();

    bool disposed() const { return disposed_; }
    void dispose();

private:
    std::weak_ptr<FreandsOrStrangersView> view_;
    std::shared_ptr<FreandsOrStrangersTab> freand_;
    std::shared_ptr<FreandsOrStrangersTab> stranger_;
    std::function<void(bool)> callBack_;
    std::string state_;
    bool disposed_ = false;
};

}  // namespace zelvo
