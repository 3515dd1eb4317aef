/*
 * Keeps an ordered child list and each child's parent pointer in step, and walks that list for
 * events, bounds, hit tests and drawing. Adding ends in addChildAtImpl, and removeChild and
 * removeChildren both end in removeChildAt, so the added and removed events are sent from those
 * two places. Broadcasts gather the listeners first and dispatch afterwards, which lets a listener
 * change the tree. List order is drawing order, so hitTest reads it backwards.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/RenderSupport.h"
#include "platform/display/Stage.h"

namespace platform::display {

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive their parent: clear their back pointers (nothing above
    // this container counts their listeners any more).
    for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::checkIndex(int index, int size) const {
    if (index < 0 || index >= size) throw std::out_of_range("invalid child index " + std::to_string(index));
}

namespace {
// Sends a plain event to an object and, for a container, to everything below it.
void broadcastTo(DisplayObject& object, const char* type) {
    if (auto* c = object.asContainer())
        c->broadcastEventWith(type);
    else
        object.dispatchEventWith(type);
}
}  // namespace

void DisplayObjectContainer::addChildAtImpl(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child) throw std::invalid_argument("addChild: no child");
    // An index equal to numChildren() is accepted here, unlike in checkIndex, because it means
    // append.
    if (index < 0 || index > numChildren()) throw std::out_of_range("invalid child index " + std::to_string(index));
    if (child.get() == this) throw std::invalid_argument("addChild: an object cannot contain itself");
    if (child->asStage()) throw std::invalid_argument("addChild: the stage is always the root");
    // contains climbs the parent chain from this container; a cycle let in here would make such
    // climbs endless.
    if (auto* asContainer = child->asContainer(); asContainer && asContainer->contains(this))
        throw std::invalid_argument("addChild: an object cannot contain its own ancestor");
    // Reordering within the same parent sends no events. With three children, addChild passes
    // index 3, which is lowered to 2 because setChildIndex accepts existing positions only.
    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    std::shared_ptr<DisplayObject> keep = child;
    // The old parent sends its removed events before the child joins this list, and dispose stays
    // false, so a move keeps the child usable.
    if (child->parent()) child->parent()->removeChild(child.get());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    // Sent once the list and the parent pointer are both set, so listeners see the child in its
    // new place. The stage event follows only if this container is itself on a stage, and then
    // covers the child's whole subtree.
    child->dispatchEventWith(ADDED, true);
    if (stage()) broadcastTo(*child, ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    checkIndex(index, numChildren());
    // This copy keeps the child alive after its slot is erased, so it can still be disposed and
    // returned.
    std::shared_ptr<DisplayObject> child = children_[index];
    // Both events go out while the child is still attached, so the first can bubble through its
    // parents.
    child->dispatchEventWith(REMOVED, true);
    if (stage()) broadcastTo(*child, REMOVED_FROM_STAGE);
    // A listener may have moved the child meanwhile; remove it from wherever it is now here.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a listener already took the child out, its parent pointer is left alone, since it may
    // name another container by now.
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Removes at `begin` each time because later children slide down: with five children, begin 1
    // and end 3, index 1 is removed three times, leaving the old 0 and 4. The size test stops the
    // loop if listeners shrink the list meanwhile.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
    checkIndex(index, numChildren());
    if (old == index) return;
    std::shared_ptr<DisplayObject> keep = children_[old];
    children_.erase(children_.begin() + old);
    // `index` is the final position, counted after the erase: moving A to 2 in A B C D gives B C A
    // D. The last index equals the shortened list's size, so it appends.
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("swapChildren: not a child of this container");
    swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    checkIndex(i, numChildren());
    checkIndex(j, numChildren());
    std::swap(children_[i], children_[j]);
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // `less` must be a strict ordering that returns false for equal children, which then keep
    // their drawing order.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const auto& a, const auto& b) { return less(*a, *b); });
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::collectListeners(const std::string& type, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // Frame listeners are counted per subtree, so the frame's walk only enters the branches that
    // hold some.
    const bool frame = type == ENTER_FRAME;
    if (frame && frameListenersBelow() == 0) return;
    // The container goes in ahead of its children, so a broadcast reaches a parent before what
    // lies below it.
    if (hasEventListener(type)) out.push_back(self());
    for (auto& child : children_) {
        if (frame && child->frameListenersBelow() == 0) continue;
        if (auto* c = child->asContainer())
            c->collectListeners(type, out);
        else if (child->hasEventListener(type))
            out.push_back(child);
    }
}

void DisplayObjectContainer::broadcastEvent(core::Event& event) {
    // The shared pointers keep each target alive until its turn, and a target that an earlier
    // listener removed from the tree is still dispatched to.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    collectListeners(event.type(), targets);
    for (auto& t : targets) t->dispatchEvent(event);
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
    // Created as non-bubbling: targets are addressed directly, so bubbling would bring the event
    // to a listening ancestor again for each target below it.
    core::Event event(type, false, std::move(data));
    broadcastEvent(event);
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) return DisplayObject::getBounds(targetSpace);
    Rectangle result;
    bool first = true;
    for (auto& child : children_) {
        Rectangle r = child->getBounds(targetSpace);
        // The first child's box is taken as it stands, so the initial `result` never enters the
        // union.
        result = first ? r : result.unite(r);
        first = false;
    }
    if (clipRect_) {
        Rectangle clip = getTransformationMatrix(targetSpace).transformRect(*clipRect_);
        Rectangle cut = result.intersection(clip);
        // When the clip leaves nothing, the result is a zero-size rectangle at the container's own
        // origin in the target space.
        if (cut.isEmpty()) {
            Point p = getTransformationMatrix(targetSpace).transformPoint(0, 0);
            return {p.x, p.y, 0, 0};
        }
        return cut;
    }
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    // Runs from last to first, so the topmost child under the point wins. The container never
    // returns itself: a point that misses the children gives nullptr.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[i].get();
        if (forTouch && !child->visible()) continue;
        // Brings the point into the child's space: for a child shifted by (100, 50), the point
        // (120, 60) becomes (20, 10).
        Point p = child->transformationMatrix().inverted().transformPoint(local);
        if (DisplayObject* hit = child->hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(RenderSupport& support, const RenderState& state) {
    if (clipRect_) {
        RenderState clipped = state;
        Rectangle r = state.matrix.transformRect(*clipRect_);
        // Clips on a copy of the state, so siblings drawn later are unaffected; intersecting with
        // the inherited clip means a nested clip can only narrow it.
        clipped.clip = state.clip ? state.clip->intersection(r) : r;
        if (clipped.clip->isEmpty()) return;
        for (auto& child : children_) RenderSupport::renderChild(*child, support, clipped);
        return;
    }
    for (auto& child : children_) RenderSupport::renderChild(*child, support, state);
}

void DisplayObjectContainer::dispose() {
    // Emptying the member first means that code run by a child's dispose cannot alter the list
    // being walked. The local vector holds the children until their parent pointers are cleared.
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->dispose();
        (*it)->setParent(nullptr);
    }
    DisplayObject::dispose();
}

}  // namespace platform::display
