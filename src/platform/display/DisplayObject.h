#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObjectContainer;
class Stage;
class RenderSupport;
struct RenderState;
class FragmentFilter;

// The base of everything in the display tree.
//
// Transform: the object is scaled (scaleX, scaleY), skewed (skewX, skewY), rotated (`rotation`, in
// radians, clockwise on screen since y grows downwards; normalised to [-pi, pi]) about its pivot
// point, and the pivot is placed at (x, y) of the parent. Angles of the game given in degrees go
// through `deg2rad`.
//
// `alpha` is stored as given (a fade may push it to -0.6 or 1.8); drawing clamps it to [0, 1].
//
// Ownership: a container owns its children through shared_ptr; `parent()` is a plain back pointer
// that the container clears when the child leaves it. Objects are made with std::make_shared.
//
// Events: "added" and "removed" are dispatched on the child and bubble; "addedToStage" and
// "removedFromStage" reach every object of the subtree that joins or leaves the stage, once each;
// "enterFrame" reaches only objects on the stage. Every display event bubbles through `parent()`.
class DisplayObject : public core::EventDispatcher {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TOUCH = "touch";

    DisplayObject();
    ~DisplayObject() override;

    // --- transform ---
    double x() const { return x_; }
    void x(double v);
    double y() const { return y_; }
    void y(double v);
    double pivotX() const { return pivotX_; }
    void pivotX(double v);
    double pivotY() const { return pivotY_; }
    void pivotY(double v);
    double scaleX() const { return scaleX_; }
    void scaleX(double v);
    double scaleY() const { return scaleY_; }
    void scaleY(double v);
    // Reads scaleX; sets both.
    double scale() const { return scaleX_; }
    void scale(double v);
    double skewX() const { return skewX_; }
    void skewX(double radians);
    double skewY() const { return skewY_; }
    void skewY(double radians);
    double rotation() const { return rotation_; }
    void rotation(double radians);

    // The object's matrix in its parent's space. Setting it takes its translation, scale, skew and
    // rotation apart; the pivot is kept and x and y are chosen so that the matrix holds.
    const Matrix& transformationMatrix() const;
    void transformationMatrix(const Matrix& m);
    // The matrix from this object's space into `targetSpace` (nullptr: the root's space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    // --- size and bounds ---
    // The bounds in `targetSpace` (nullptr: the root's space; this: local space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The bounds in the parent's space.
    Rectangle bounds() const;
    // Width and height of the bounds in the parent's space; setting them changes the scale
    // (a nine-slice image changes its size instead).
    double width() const;
    virtual void width(double v);
    double height() const;
    virtual void height(double v);

    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object under a point of local space, or nullptr. With `forTouch`, invisible and
    // untouchable objects are not hit.
    virtual DisplayObject* hitTest(const Point& local, bool forTouch = false);

    // --- appearance ---
    double alpha() const { return alpha_; }
    void alpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void visible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void touchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void name(std::string v) { name_ = std::move(v); }
    BlendMode blendMode() const { return blendMode_; }
    void blendMode(BlendMode m) { blendMode_ = m; }
    // One filter slot; the renderer draws a filtered object through an off-screen texture.
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void filter(std::shared_ptr<FragmentFilter> f) { filter_ = std::move(f); }
    // Visible, with some alpha and a scale that is not zero.
    bool hasVisibleArea() const;

    // --- tree ---
    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    const DisplayObject* root() const;
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    // Takes the object out of its parent (if any), and disposes it when asked.
    void removeFromParent(bool dispose = false);
    core::EventDispatcher* bubbleParent() const override;

    // This object as a shared_ptr (objects are always made with make_shared).
    std::shared_ptr<DisplayObject> self();
    std::shared_ptr<const DisplayObject> self() const;

    // Removes every listener and the filter; a container also disposes its children. A disposed
    // object stays valid memory but receives nothing; tweens of it stop.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // --- drawing ---
    // Emits this object's quads (and its children's) into `support`. `state` already holds this
    // object's world matrix, alpha, blend mode and clip; see RenderSupport for the walk.
    virtual void render(RenderSupport& support, const RenderState& state);

    // This object as a container, or nullptr: the tree's own type tag, cheaper than a cast.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual Stage* asStage() { return nullptr; }
    // How many "enterFrame" listeners this object and everything below it hold; the frame's
    // walk skips the subtrees where it is 0.
    int frameListenersBelow() const { return frameListeners_; }

protected:
    void listenersChanged(const std::string& type, int delta) override;

private:
    friend class DisplayObjectContainer;
    // Sets the back pointer and moves this subtree's count of frame listeners from the old
    // ancestors to the new ones.
    void setParent(DisplayObjectContainer* p);
    void addFrameListeners(int delta);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    std::shared_ptr<FragmentFilter> filter_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;
    int frameListeners_ = 0;
};

}  // namespace platform::display
