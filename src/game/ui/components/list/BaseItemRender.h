#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// The base row: a title from the record's `name`, cut to `maxWidthTitle_` px with "...".
// Subclasses copy their own fields in `parseData` before calling the base, add their pieces in
// `createComponents`, and hear the row entering and leaving the stage (as the layout puts rows in
// and out of the display) through `onAddedToStage` and `onRemovedFromStage`.
class BaseItemRender : public IScrollItemRender {
public:
    // The view data's `id` as an integer, 0 without one.
    int id() const override;
    void init() override;
    void parseData(const platform::json::Json& record) override;
    int position() const override { return position_; }
    void position(int value) override { position_ = value; }
    const platform::json::Json& viewDataObject() const override { return viewDataObject_; }

    // The title text, or none when the view data has no title.
    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }

    void dispose() override;

protected:
    virtual void createComponents();
    virtual void createComponent_Title();
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    std::shared_ptr<platform::canvas::GpuTextField> title_;
    int position_ = 0;
    int maxWidthTitle_ = 160;
    platform::json::Json viewDataObject_ = platform::json::Json::object();

private:
    platform::core::ListenerId addedListener_ = 0, removedListener_ = 0;
};

}  // namespace zelvo
