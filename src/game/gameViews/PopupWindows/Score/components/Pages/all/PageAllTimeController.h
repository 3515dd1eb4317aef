#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"

namespace zelvo {

class IPageView;

// A ranked board page (all time; the day's and the week's derive from it): the first showing
// sends the board's first request; every answer is shown and then, as after every scroll, the
// next page is asked for once the list is scrolled to within 80 px of its end.
class PageAllTimeController : public PageController {
public:
    void init() override;
    void load() override;
    void dispose() override;

    IPageView* pageView() const;

protected:
    std::shared_ptr<PageView> createViewInstance() override;
    std::shared_ptr<PageModel> createModelInstance() override;
    virtual void onDataReceived();
    virtual void checkLoadMore();
    // Whether the list is scrolled to within the load-more distance of its end.
    bool nearTheEnd() const;

    int _scrollChangePosition = 80;

private:
    platform::core::ListenerId scrollListener_ = 0;
    platform::core::ListenerId dataListener_ = 0;
};

}  // namespace zelvo
