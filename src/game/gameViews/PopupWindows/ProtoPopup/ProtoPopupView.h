#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "utils/GameSprite.h"

namespace zelvo {

class ProtoPopupModel;

// The base of every popup view: a container the popup's parts are drawn into. A view whose parts
// arrive later lists them in `mLoadList` and reports each with `elementLoaded()`; the popup is
// shown once the last one is in.
class ProtoPopupView : public GameSprite {
public:
    using GameSprite::allLoaded;

    // Hook for subclasses: builds the view from the popup's data.
    virtual void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr);

    // The function called once every part of the load list is in (set by the model to its `loaded`).
    const std::function<void()>& allLoadedCallback() const { return allLoaded_; }
    void allLoaded(std::function<void()> callback) { allLoaded_ = std::move(callback); }

    std::map<std::string, bool>& loadList() { return mLoadList; }

    // Forgets the load callback, then frees the container and its children.
    void dispose() override;

protected:
    // When every entry of the load list is true, calls the load callback once and forgets it.
    void elementLoaded();

    std::map<std::string, bool> mLoadList;

private:
    std::function<void()> allLoaded_;
};

}  // namespace zelvo
