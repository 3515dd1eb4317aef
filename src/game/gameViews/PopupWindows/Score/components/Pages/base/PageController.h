#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class PageModel;
class PageView;

// A leaderboard page: its view and model, made by the overridable factories in `init()`. A page
// is made with `create<T>()`, which runs `init()` once the object is whole (the factories are
// virtual). `load()` is called each time the page's tab is shown; `dispose()` frees the view and
// the model, after which nothing that arrives late reaches the page.
class PageController : public std::enable_shared_from_this<PageController> {
public:
    template <class T>
    static std::shared_ptr<T> create() {
        auto page = std::make_shared<T>();
        page->init();
        return page;
    }

    virtual ~PageController();

    const std::shared_ptr<PageView>& view() const { return view_; }
    const std::shared_ptr<PageModel>& model() const { return model_; }

    // Builds the view and the model (run by `create`).
    virtual void init();
    virtual void load() {}
    virtual void dispose();
    bool disposed() const { return disposed_; }

protected:
    PageController() = default;
    virtual std::shared_ptr<PageView> createViewInstance() = 0;
    virtual std::shared_ptr<PageModel> createModelInstance() { return nullptr; }

    std::shared_ptr<PageView> view_;
    std::shared_ptr<PageModel> model_;

private:
    bool disposed_ = false;
};

}  // namespace zelvo
