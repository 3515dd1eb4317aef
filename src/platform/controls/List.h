#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Layout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/ScrollContainer.h"

namespace platform::controls {

// A scrolling list of the items of a data provider, each shown by an item renderer.
//
// Rows are virtualised: every item is taken to have the size of the first one's renderer (the
// typical item; the vertical and horizontal layouts stretch it across the view), so the layout
// knows the whole content without renderers for it, and only the items that meet the view have
// one. Renderers of rows that scroll out go to a pool and are handed the next rows that scroll
// in; the factory makes new ones only when the pool is empty. The data provider's events keep
// the rows current: added, removed and replaced items and resets rebind the rows shown, an
// updated item redraws its row.
class List : public ScrollContainer {
public:
    using ItemRendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;
    using LabelFunction = std::function<std::string(const std::any&)>;

    List();
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void dataProvider(std::shared_ptr<ListCollection> data);
    // A DefaultListItemRenderer when none is set. Changing it drops every renderer.
    void itemRendererFactory(ItemRendererFactory f);
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void layout(std::shared_ptr<Layout> l);
    // The text the default renderer shows for an item (the item itself when it is text).
    void labelFunction(LabelFunction f);
    std::string itemToLabel(const std::any& item) const;
    static std::string defaultItemToLabel(const std::any& item);

    // The size every row takes (measured from the first item's renderer).
    Point typicalItemSize();
    // The renderers showing rows now, and all the list holds (shown and pooled).
    int numActiveRenderers() const { return static_cast<int>(active_.size()); }
    int numRenderers() const { return static_cast<int>(active_.size() + pool_.size()); }
    // The renderer that shows `index`, or nullptr when the row is not shown.
    std::shared_ptr<ListItemRenderer> rendererAt(int index) const;

    void dispose() override;

protected:
    void draw() override;
    void scrollPositionChanged() override;

private:
    class ItemLayer;
    void onData(const std::string& type, int index);
    void measureTypical();
    Point itemSize(double viewWidth, double viewHeight) const;
    void refreshRows();
    std::shared_ptr<ListItemRenderer> takeRenderer();
    void dropRenderers();

    std::shared_ptr<ItemLayer> layer_;
    std::shared_ptr<ListCollection> data_;
    std::vector<core::ListenerId> dataListeners_;
    ItemRendererFactory factory_;
    std::shared_ptr<Layout> layout_;
    LabelFunction labelFunction_;
    std::map<int, std::shared_ptr<ListItemRenderer>> active_;
    std::vector<std::shared_ptr<ListItemRenderer>> pool_;
    Point typical_;
    bool typicalKnown_ = false;
    bool rebind_ = false;
    bool drawing_ = false;
};

}  // namespace platform::controls
