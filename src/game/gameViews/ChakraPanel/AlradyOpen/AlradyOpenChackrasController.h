#pragma once

#include <functional>
#include <memory>

#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasModel.h"
#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasView.h"
#include "utils/GameController.h"

namespace zelvo {

// The column of chakras the player has opened (see AlradyOpenChackrasModel).
class AlradyOpenChackrasController : public GameController {
public:
    void initClass();
    const std::shared_ptr<AlradyOpenChackrasView>& view() const { return mView; }
    const std::shared_ptr<AlradyOpenChackrasModel>& model() const { return mModel; }

    // The panel's callback for the list's height; called at once with the height last reported.
    void returnReposition(std::function<void(double)> callback);
    void updateChackras();

    void dispose() override;

private:
    std::shared_ptr<AlradyOpenChackrasView> mView;
    std::shared_ptr<AlradyOpenChackrasModel> mModel;
};

}  // namespace zelvo
