#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/components/list/IListPluginRender.h"

namespace zelvo {

// Stacks the rows but keeps in the container only those near the visible area (`hideItemsCount_`
// spare rows before and after), fading newly shown rows in over `showAlphaFrames_` frames. Rows
// that stay in range between two layouts only move.
class VerticalListPosition : public IListPluginRender {
public:
    ~VerticalListPosition() override;

    void clear() override;
    void dispose() override;
    int showAlphaFrames() const override { return showAlphaFrames_; }
    void showAlphaFrames(int value) override { showAlphaFrames_ = value; }
    int visibleHeight() const override { return visibleHeight_; }
    void visibleHeight(int value) override { visibleHeight_ = value; }
    int itemPadding() const override { return itemPadding_; }
    void itemPadding(int value) override { itemPadding_ = value; }
    int itemHeight() const override { return itemHeight_; }
    void itemHeight(int value) override { itemHeight_ = value; }
    int itemWidth() const override { return itemWidth_; }
    void itemWidth(int value) override { itemWidth_ = value; }
    double contentYPosition() const override { return contentYPosition_; }
    void contentYPosition(double value) override { contentYPosition_ = value; }
    void exec(const Renders& renders, platform::display::DisplayObjectContainer& container) override;

    // The first index and the end index (exclusive) of the rows to show among `total`.
    virtual std::pair<int, int> getVisibleInterval(int total) const;

    // The shown set: the renders the plugin put into the container, each once.
    const Renders& visibleItems() const { return visibleItemsA_; }

protected:
    // Where render `index` stands.
    virtual void place(IScrollItemRender& render, int index) const;
    // Brings the shown set up to date from the renders marked in range.
    void updateVisibleItems(const Renders& inRange);
    // Stops the fades this plugin started.
    void stopFades();

    int visibleHeight_ = 0;
    double contentYPosition_ = 1;
    int itemPadding_ = 0;
    int itemHeight_ = 0;
    int itemWidth_ = 0;
    int hideItemsCount_ = 2;
    int showAlphaFrames_ = 5;
    Renders visibleItemsA_;
    std::vector<std::weak_ptr<platform::display::DisplayObject>> fading_;
};

}  // namespace zelvo
