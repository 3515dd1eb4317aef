#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class ActivateComponent;
class SalesModel;
class SalesView;

// The sale component of the game screen: the model (fetch, pictures, activation), the sales layer
// (icon and window) on it, and the command `ActivateComponent` that the welcome step "sale"
// dispatches, registered with the command manager when the component is built. `activate()`
// fetches the sale. Disposing it frees all three and takes its command out of the manager.
class SalesController : public GameController {
public:
    SalesController();
    ~SalesController() override;

    // Builds the layer's listening and registers `ActivateComponent`; once.
    virtual void initClass();
    // Starts the fetch.
    void activate();

    const std::shared_ptr<SalesView>& view() const { return view_; }
    const std::shared_ptr<SalesModel>& model() const { return model_; }

    void dispose() override;

private:
    std::shared_ptr<SalesModel> model_;
    std::shared_ptr<SalesView> view_;
    std::shared_ptr<ActivateComponent> command_;
    bool initialised_ = false;
    bool disposed_ = false;
};

}  // namespace zelvo
