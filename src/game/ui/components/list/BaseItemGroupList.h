#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Point.h"
#include "ui/components/list/IListPluginRender.h"
#include "ui/components/list/IScrollGroupList.h"

namespace zelvo {

// The base item group: one render per record, in row order and in an id map, placed by its
// layout plugin (only the rows near the visible area are in the display).
//
// Ids are looked up by the text of the record's `idFieldName_` value: a number (or numeric
// text) by its 32-bit decimal text; other text (a token) is filed under itself, is never taken
// for a duplicate and can never be found by an integer id. Every render stays filed under the
// text it was added with, so the map is renumbered from those keys after an insertion or a
// removal, whatever the render keeps in its view data.
//
// The size reported to the scroll container is `itemWidth_` wide and `reportedHeight()` high
// (rows x row height), whatever the renders in the display cover.
class BaseItemGroupList : public IScrollGroupList {
public:
    using Renders = IListPluginRender::Renders;

    void init() override;
    std::shared_ptr<IScrollItemRender> getItemById(int id) override;
    std::shared_ptr<IScrollItemRender> addItem(const platform::json::Json& record, int position = -1,
                                               bool update = true) override;
    // Takes the row out; the render is freed once the next layout took it out of the display.
    void removeById(int id, bool update = true) override;
    int getItemIndex(int id) const override;
    int getCountItems() const override { return int(items_.size()); }
    // Stores the point, hands its y to the plugin and lays out (`blockDraw` holds nothing back).
    void updateContentPoint(double x = 0, double y = 0, bool blockDraw = false) override;
    void visibleRectangle(std::shared_ptr<platform::display::Rectangle> rectangle) override;
    const std::shared_ptr<platform::display::Rectangle>& visibleRectangle() const override { return visibleRectangle_; }
    int itemHeight() const override { return itemHeight_; }
    void itemHeight(int value) override;
    int itemWidth() const override { return itemWidth_; }
    void itemWidth(int value) override;
    void idFieldName(const std::string& value) override { idFieldName_ = value; }
    const std::string& idFieldName() const override { return idFieldName_; }
    void draw() override;

    const Renders& items() const { return items_; }
    IListPluginRender* positionPlugin() const { return positionPlugin_.get(); }
    const platform::display::Point& currentContentPoint() const { return currentContentPoint_; }

    platform::display::Rectangle getBounds(const platform::display::DisplayObject* targetSpace) const override;
    void dispose() override;

protected:
    virtual std::unique_ptr<IListPluginRender> createPositionPlugin();
    virtual std::shared_ptr<IScrollItemRender> getScrollItemNewInstance();
    virtual std::shared_ptr<IScrollItemRender> createNewItem(const platform::json::Json& record);
    virtual void setupItemEvents(const std::shared_ptr<IScrollItemRender>&) {}
    virtual void removeItemEvents(const std::shared_ptr<IScrollItemRender>&) {}
    // Files rows `start` to the end under their indexes.
    void updateHash(int start);
    // The height reported to the scroll container.
    virtual double reportedHeight() const { return double(items_.size()) * itemHeight_; }
    // The layout with no rows: nothing stays on screen.
    void clearDisplay();
    // Frees the renders removed since the last layout (now out of the display).
    void freeRemoved();

    std::string idFieldName_ = "id";
    int itemHeight_ = 30;
    int itemWidth_ = 200;
    std::unique_ptr<IListPluginRender> positionPlugin_;
    Renders items_;
    std::unordered_map<std::string, int> itemIdsHash_;
    std::shared_ptr<platform::display::Rectangle> visibleRectangle_ = std::make_shared<platform::display::Rectangle>();
    platform::display::Point currentContentPoint_{0, 1};

private:
    // The key a record is filed under, and whether it is a token (text that is no number).
    struct Key {
        std::string text;
        bool token = false;
    };
    Key keyOf(const platform::json::Json& record) const;

    // The key of each row, in row order.
    std::vector<std::string> itemKeys_;
    Renders removed_;
};

}  // namespace zelvo
