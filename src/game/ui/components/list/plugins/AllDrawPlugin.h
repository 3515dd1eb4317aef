#pragma once

#include "ui/components/list/IListPluginRender.h"

namespace zelvo {

// Stacks every row, shown or not, one under the other: for short lists. Remembers nothing
// between layouts; the fade, visible height, cell width and content position are accepted and
// read back as 0.
class AllDrawPlugin : public IListPluginRender {
public:
    void clear() override {}
    void dispose() override {}
    int showAlphaFrames() const override { return 0; }
    void showAlphaFrames(int) override {}
    int visibleHeight() const override { return 0; }
    void visibleHeight(int) override {}
    int itemPadding() const override { return itemPadding_; }
    void itemPadding(int value) override { itemPadding_ = value; }
    int itemHeight() const override { return itemHeight_; }
    void itemHeight(int value) override { itemHeight_ = value; }
    int itemWidth() const override { return 0; }
    void itemWidth(int) override {}
    double contentYPosition() const override { return 0; }
    void contentYPosition(double) override {}
    void exec(const Renders& renders, platform::display::DisplayObjectContainer& container) override;

private:
    int itemHeight_ = 0;
    int itemPadding_ = 0;
};

}  // namespace zelvo
