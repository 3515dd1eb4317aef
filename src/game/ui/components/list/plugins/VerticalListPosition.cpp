/*
 * Lays out a moving window of rows. exec() works out the index range, places the rows in it, adds
 * those not yet shown, and leaves it to updateVisibleItems() to remove the rows that fell out. The
 * shown set carries over from one layout to the next and decides which rows count as new. Fades
 * run on the current director's juggler, and fading_ holds them weakly so that they can be stopped
 * later.
 */
#include "ui/components/list/plugins/VerticalListPosition.h"

#include <algorithm>

#include "platform/display/Director.h"
#include "platform/display/Tween.h"

namespace zelvo {

namespace pd = platform::display;

VerticalListPosition::~VerticalListPosition() { stopFades(); }

std::pair<int, int> VerticalListPosition::getVisibleInterval(int total) const {
    const int step = itemHeight_ + itemPadding_;
    const int first = step > 0 ? int(contentYPosition_ / step) : 0;
    const int count = step > 0 ? visibleHeight_ / step : 0;
    int end = first + count + hideItemsCount_;
    const int start = std::max(0, first - hideItemsCount_);
    // When the list shrinks below the scroll position, end can fall below start: with 3 rows,
    // first 10 and 2 spare rows the result is {8, 3}. exec() then adds nothing and the old rows
    // are removed.
    end = std::min(end, total);
    return {start, end};
}

void VerticalListPosition::place(IScrollItemRender& render, int index) const {
    render.y(double(itemHeight_ + itemPadding_) * double(index));
}

void VerticalListPosition::exec(const Renders& renders, pd::DisplayObjectContainer& container) {
    const auto [start, end] = getVisibleInterval(int(renders.size()));
    std::unordered_set<const IScrollItemRender*> shown;
    for (const auto& r : visibleItemsA_) shown.insert(r.get());
    Renders inRange;
    pd::Juggler* juggler = pd::Director::current() ? &pd::Director::current()->juggler() : nullptr;
    for (int i = start; i < end; ++i) {
        const auto& render = renders[std::size_t(i)];
        place(*render, i);
        inRange.push_back(render);
        // A row already shown is only moved; going on from here would restart its fade at each
        // layout.
        if (shown.count(render.get())) continue;
        if (showAlphaFrames_ > 0) {
            render->alpha(0);
            if (juggler) {
                // A row that left and came back may still have an unfinished fade, which must not
                // run beside the new one.
                juggler->removeTweens(render);
                auto tween = std::make_shared<pd::Tween>(render, showAlphaFrames_);
                tween->inFrames(true).fadeTo(1);
                juggler->add(tween);
                fading_.push_back(render);
            } else {
                // With no juggler nothing would raise the alpha from 0, so the row is shown at
                // once.
                render->alpha(1);
            }
        }
        container.addChild(render);
    }
    updateVisibleItems(inRange);
}

void VerticalListPosition::updateVisibleItems(const Renders& inRange) {
    std::unordered_set<const IScrollItemRender*> keep;
    for (const auto& r : inRange) keep.insert(r.get());
    // This must run before the shown set is replaced, as the old set is the only record of which
    // rows to take out.
    for (const auto& r : visibleItemsA_)
        if (!keep.count(r.get())) r->removeFromParent();
    visibleItemsA_ = inRange;
    // Forget the fades that are over.
    std::erase_if(fading_, [](const std::weak_ptr<pd::DisplayObject>& w) {
        auto o = w.lock();
        return !o || o->alpha() >= 1;
    });
}

// Takes the rows out of their parent but leaves running fades alone; dispose() does the reverse,
// stopping the fades and forgetting the rows without removing them.
void VerticalListPosition::clear() {
    for (auto it = visibleItemsA_.rbegin(); it != visibleItemsA_.rend(); ++it) (*it)->removeFromParent();
    visibleItemsA_.clear();
}

void VerticalListPosition::stopFades() {
    if (auto* director = pd::Director::current())
        for (const auto& w : fading_)
            if (auto o = w.lock()) director->juggler().removeTweens(o);
    fading_.clear();
}

void VerticalListPosition::dispose() {
    stopFades();
    visibleItemsA_.clear();
}

}  // namespace zelvo
