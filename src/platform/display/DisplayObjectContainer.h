#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that holds an ordered list of children, drawn first to last (the last on top).
// The container owns its children. Adding a child that has another parent moves it; adding one
// that is already a child moves it to the new index.
//
// Index errors (an index outside the list) throw std::out_of_range; naming an object that is not
// a child throws std::invalid_argument, except in removeChild, which ignores it.
//
// `clipRect` (local space) clips drawing and hit tests of the children; the renderer uses the
// rectangle's bounds in stage space, so under rotation the clip is the enclosing box.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // The child is returned with its own type for chaining: `auto img = addChild(make_shared<Image>(t))`.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAtImpl(child, numChildren());
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        addChildAtImpl(child, index);
        return child;
    }
    // Removes a child (nothing happens when it is not one); disposes it when asked. Returns it.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes the children from `begin` to `end` inclusive (end -1: the last one).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // The first child with that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // The child's index, or -1.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const std::shared_ptr<DisplayObject>& child) const { return getChildIndex(child.get()); }
    void setChildIndex(const DisplayObject* child, int index);
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) { setChildIndex(child.get(), index); }
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b) {
        swapChildren(a.get(), b.get());
    }
    void swapChildrenAt(int i, int j);
    // Sorts the children with a stable sort.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    bool contains(const std::shared_ptr<DisplayObject>& object) const { return contains(object.get()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void clipRect(std::optional<Rectangle> r) { clipRect_ = r; }

    // Dispatches the event to this container and every object below it that listens for its type
    // (the subtree is fixed before the first listener runs). The event does not bubble.
    void broadcastEvent(core::Event& event);
    void broadcastEventWith(const std::string& type, std::any data = {});

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local, bool forTouch = false) override;
    void render(RenderSupport& support, const RenderState& state) override;
    // Disposes every child, then this container.
    void dispose() override;
    DisplayObjectContainer* asContainer() override { return this; }

protected:
    // Appends this container and every object below it that listens for `type`, in tree order.
    void collectListeners(const std::string& type, std::vector<std::shared_ptr<DisplayObject>>& out);

private:
    void addChildAtImpl(const std::shared_ptr<DisplayObject>& child, int index);
    void checkIndex(int index, int size) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rectangle> clipRect_;
};

}  // namespace platform::display
