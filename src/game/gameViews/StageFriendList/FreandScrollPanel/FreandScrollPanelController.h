#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class FreandScrollPanelModel;
class FreandScrollPanelView;
class IPlayerList;
class ScrollArrowButton;

// The scroll panel of the friends list: the window with its two arrows (`FreandScrollPanelView`)
// and the scroll position and pager (`FreandScrollPanelModel`). The arrows follow the tournament
// skin from the hub's next "tournament_started" or "tournament_ended" on.
class FreandScrollPanelController : public GameController {
public:
    FreandScrollPanelController();
    ~FreandScrollPanelController() override;

    void initClass();

    const std::shared_ptr<FreandScrollPanelView>& view() const { return view_; }
    const std::shared_ptr<FreandScrollPanelModel>& model() const { return model_; }

    // The list of the window: the view shows it, the model pages it.
    void addContent(const std::shared_ptr<IPlayerList>& list);
    int contentHeight() const;
    // Sets the window's height (the list re-lays) and re-evaluates the arrows.
    void contentHeight(int height);
    void contentUpdate();
    double contentPosition() const;

    void dispose() override;

protected:
    virtual std::shared_ptr<FreandScrollPanelView> createView();
    virtual std::shared_ptr<FreandScrollPanelModel> createModel();
    virtual std::shared_ptr<ScrollArrowButton> crateButtonUp();
    virtual std::shared_ptr<ScrollArrowButton> createButtonDown();

private:
    std::shared_ptr<FreandScrollPanelView> view_;
    std::shared_ptr<FreandScrollPanelModel> model_;
    platform::core::ListenerId started_ = 0;
    platform::core::ListenerId ended_ = 0;
};

}  // namespace zelvo
