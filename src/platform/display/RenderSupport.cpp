/*
 * Walks the display tree, giving each object a state composed from its own properties and its
 * parent's. renderTree starts from a default state with the target matrix, and renderChild either
 * prunes the object or passes it on to be drawn.
 */
#include "platform/display/RenderSupport.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform::display {

void RenderSupport::drawFiltered(DisplayObject& object, const RenderState& state) { object.render(*this, state); }

RenderState RenderSupport::childState(const DisplayObject& child, const RenderState& parentState) {
    RenderState state;
    // The child's matrix applies first: a child at x 10 under a parent scaled by 2 lands at 20.
    state.matrix = child.transformationMatrix().then(parentState.matrix);
    state.alpha = parentState.alpha * std::clamp(child.alpha(), 0.0, 1.0);
    state.blendMode = child.blendMode() == BlendMode::Auto ? parentState.blendMode : child.blendMode();
    state.clip = parentState.clip;
    return state;
}

void RenderSupport::renderChild(DisplayObject& child, RenderSupport& support, const RenderState& parentState) {
    if (!child.hasVisibleArea()) return;
    RenderState state = childState(child, parentState);
    // Tests the product, so a fully transparent parent state also skips the child and all it would
    // draw.
    if (state.alpha <= 0) return;
    if (child.filter())
        support.drawFiltered(child, state);
    else
        child.render(support, state);
}

void RenderSupport::renderTree(DisplayObject& root, RenderSupport& support, const Matrix& target) {
    RenderState base;
    base.matrix = target;
    renderChild(root, support, base);
}

}  // namespace platform::display
