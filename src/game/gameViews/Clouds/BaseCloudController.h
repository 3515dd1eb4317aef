#pragma once

#include <functional>
#include <memory>

#include "gameViews/Clouds/BaseCloudModel.h"
#include "gameViews/Clouds/BaseCloudView.h"
#include "utils/GameController.h"

namespace zelvo {

class GameViews;

// A banner cloud's controller, made once with the game screen: holds the cloud's view and model
// while a cloud exists. The view goes into the screen's cloud layer through the host's add and
// remove (the named controllers' default host is the game screen's add/remove pair of their
// cloud); without a host the cloud lives unplaced.
class BaseCloudController : public GameController {
public:
    struct Host {
        std::function<void(const std::shared_ptr<platform::display::Sprite>&)> add;
        std::function<void()> remove;
    };

    BaseCloudController() = default;
    ~BaseCloudController() override;

    void host(Host host) { host_ = std::move(host); }

    void initClass() {}
    // Makes the cloud (view, then model, which fades it in) and hands the view to the host; a cloud
    // that is fading out fades back in instead; nothing while a cloud is shown or fading in.
    void createCloud();
    // Fades the cloud out, then removes it; nothing without a cloud.
    void removeCloud();
    // Takes the view off the screen, frees it and forgets view and model (their timers stop).
    void finalRemoveCloud();

    bool exists() const { return static_cast<bool>(view_); }
    const std::shared_ptr<BaseCloudView>& view() const { return view_; }
    const std::shared_ptr<BaseCloudModel>& model() const { return model_; }

    void dispose() override { finalRemoveCloud(); }

protected:
    using AddCloud = void (GameViews::*)(const std::shared_ptr<platform::display::DisplayObject>&);
    using RemoveCloud = void (GameViews::*)();
    // A host that hands the view to the game screen's add and remove of one cloud.
    static Host screenHost(AddCloud add, RemoveCloud remove);

    virtual std::shared_ptr<BaseCloudView> makeView() const = 0;
    virtual std::shared_ptr<BaseCloudModel> makeModel() const = 0;

private:
    Host host_;
    std::shared_ptr<BaseCloudView> view_;
    std::shared_ptr<BaseCloudModel> model_;
};

}  // namespace zelvo
