#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/commands/Command.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class LikeProgressModel;

// The like-and-share widget's start-up check, dispatched by name after every start of the
// welcome chain and run 2 seconds later. It waits for the current player if there is none yet,
// then reads the player's viral bonus step: 0 asks the social network whether the player likes
// the fan page, 1 counts as liked, 2 as liked and shared (the main invite button fades in); any
// other value leaves both unset. Then it initialises the model and completes. It stays
// registered after it completes.
class CheckFBPageFan : public Command {
public:
    static constexpr const char* NAME = "CheckFBPageFan";

    explicit CheckFBPageFan(std::shared_ptr<LikeProgressModel> model, int delay = 0, std::vector<std::string> after = {});
    void dispose() override;

    std::shared_ptr<LikeProgressModel> model() const { return model_.lock(); }

protected:
    void execute() override;

private:
    void proceed();
    void finish();
    std::weak_ptr<CheckFBPageFan> weakSelf();

    std::weak_ptr<LikeProgressModel> model_;
    std::weak_ptr<platform::core::EventDispatcher> storage_;
    platform::core::ListenerId playerInit_ = 0;
};

}  // namespace zelvo
