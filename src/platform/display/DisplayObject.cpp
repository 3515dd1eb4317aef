/*
 * Keeps an object's transform, its conversions between coordinate spaces and its share of the
 * tree's frame-listener counts. Transform setters only store a value and mark the matrix dirty,
 * and the next read rebuilds it. getTransformationMatrix chains these matrices along the parent
 * links; bounds, size and the point conversions all rest on it. Changes of listeners and of parent
 * both go through addFrameListeners, which keeps the counts of the ancestors in step.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Brings an angle into [-pi, pi]. fmod keeps the sign and leaves less than one full turn, so a
// single correction is enough: 3pi/2 becomes -pi/2. Infinities and NaN are returned unchanged.
double normalizeAngle(double a) {
    if (!std::isfinite(a)) return a;
    a = std::fmod(a, 2 * kPi);
    if (a < -kPi) a += 2 * kPi;
    if (a > kPi) a -= 2 * kPi;
    return a;
}

bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 1e-9; }
}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::x(double v) {
    x_ = v;
    matrixDirty_ = true;
}
void DisplayObject::y(double v) {
    y_ = v;
    matrixDirty_ = true;
}
void DisplayObject::pivotX(double v) {
    pivotX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::pivotY(double v) {
    pivotY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::scaleX(double v) {
    scaleX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::scaleY(double v) {
    scaleY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::scale(double v) {
    scaleX_ = scaleY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::skewX(double radians) {
    skewX_ = normalizeAngle(radians);
    matrixDirty_ = true;
}
void DisplayObject::skewY(double radians) {
    skewY_ = normalizeAngle(radians);
    matrixDirty_ = true;
}
void DisplayObject::rotation(double radians) {
    rotation_ = normalizeAngle(radians);
    matrixDirty_ = true;
}

// Several setters in a row cost one rebuild, done here on the first read; that is why the cached
// matrix is mutable.
const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        // Scale, then skew, then rotate about the pivot; then move the pivot to (x, y).
        double a, b, c, d;
        if (skewX_ == 0 && skewY_ == 0) {
            if (rotation_ == 0) {
                a = scaleX_;
                b = 0;
                c = 0;
                d = scaleY_;
            } else {
                double cs = std::cos(rotation_), sn = std::sin(rotation_);
                a = scaleX_ * cs;
                b = scaleX_ * sn;
                c = -scaleY_ * sn;
                d = scaleY_ * cs;
            }
        } else {
            // skewY turns the x axis and skewX turns the y axis, each on top of the rotation. With
            // both skews at 0 these are the formulas of the branch above.
            a = scaleX_ * std::cos(skewY_ + rotation_);
            b = scaleX_ * std::sin(skewY_ + rotation_);
            c = -scaleY_ * std::sin(skewX_ + rotation_);
            d = scaleY_ * std::cos(skewX_ + rotation_);
        }
        // The translation makes the pivot land on (x, y). With pivotX 10, scaleX 2, x 100 and no
        // rotation it is 100 - 20 = 80, and the local point 10 maps to 20 + 80 = 100.
        matrix_ = Matrix{a, b, c, d, x_ - pivotX_ * a - pivotY_ * c, y_ - pivotX_ * b - pivotY_ * d};
        matrixDirty_ = false;
    }
    return matrix_;
}

// Lengths from hypot are never negative, so a mirrored matrix comes back as skew: a = -1, d = 1
// gives scales of 1, skewY pi and skewX 0.
void DisplayObject::transformationMatrix(const Matrix& m) {
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    double angleX = std::atan2(m.b, m.a);   // where the x axis points
    double angleY = std::atan2(-m.c, m.d);  // where the y axis points, as a rotation
    // Normalising the difference lets angles a full turn apart count as equal. A half turn may
    // read as pi for one axis and -pi for the other, yet it is still a plain rotation.
    if (nearlyEqual(normalizeAngle(angleX - angleY), 0)) {
        rotation_ = normalizeAngle(angleX);
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewY_ = normalizeAngle(angleX);
        skewX_ = normalizeAngle(angleY);
    }
    x_ = m.tx + pivotX_ * m.a + pivotY_ * m.c;
    y_ = m.ty + pivotX_ * m.b + pivotY_ * m.d;
    // The given matrix is kept as it is, so reading it back brings no rounding from the split
    // until a transform setter marks it dirty.
    matrix_ = m;
    matrixDirty_ = false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix{};
    if (targetSpace != nullptr && targetSpace == parent_) return transformationMatrix();

    // This object up to the common ancestor, then down into the target space. Both sides climb
    // to the same depth first, then together until they meet (no list of ancestors is made:
    // bounds are asked for many times a frame).
    Matrix up;
    if (targetSpace == nullptr) {
        for (const DisplayObject* o = this; o; o = o->parent_) up.concat(o->transformationMatrix());
        return up;
    }
    const auto depthOf = [](const DisplayObject* o) {
        std::size_t depth = 0;
        for (; o; o = o->parent_) ++depth;
        return depth;
    };
    const DisplayObject* from = this;
    const DisplayObject* to = targetSpace;
    std::size_t fromDepth = depthOf(from), toDepth = depthOf(to);
    Matrix down;
    for (; fromDepth > toDepth; --fromDepth, from = from->parent_) up.concat(from->transformationMatrix());
    for (; toDepth > fromDepth; --toDepth, to = to->parent_) down.concat(to->transformationMatrix());
    while (from != to) {
        up.concat(from->transformationMatrix());
        down.concat(to->transformationMatrix());
        from = from->parent_;
        to = to->parent_;
    }
    // Both sides climb from equal depth, so in separate trees they run out of parents together and
    // the loop ends with both null.
    if (!from) throw std::invalid_argument("display object is not connected to the target space");
    // `down` leads from the target space up to the common ancestor, so its inverse leads from
    // there into the target.
    return up.then(down.inverted());
}

// The base object has no extent: its bounds are its origin as an empty rectangle. Subclasses with
// content override this, and width, height and hitTest follow.
Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Point p = getTransformationMatrix(targetSpace).transformPoint(0, 0);
    return {p.x, p.y, 0, 0};
}

Rectangle DisplayObject::bounds() const { return getBounds(parent_); }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::width(double v) {
    // The unscaled width decides the scale: w = scaleX * width(scale 1).
    scaleX(1.0);
    double actual = width();
    if (actual != 0) scaleX(v / actual);
}

void DisplayObject::height(double v) {
    scaleY(1.0);
    double actual = height();
    if (actual != 0) scaleY(v / actual);
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

bool DisplayObject::hasVisibleArea() const {
    return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() const { return const_cast<DisplayObject*>(root())->asStage(); }

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The container may hold the last shared_ptr to this object, so nothing of it is touched
        // after this call.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

core::EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

void DisplayObject::listenersChanged(const std::string& type, int delta) {
    if (type == ENTER_FRAME) addFrameListeners(delta);
}

// Adds the change to this object and every ancestor, so each count covers a whole subtree.
void DisplayObject::addFrameListeners(int delta) {
    if (delta == 0) return;
    for (DisplayObject* o = this; o; o = o->parent_) o->frameListeners_ += delta;
}

// The whole subtree's count moves along: with 3 listeners in it, the old ancestors lose 3 and the
// new ones gain 3. Without this the frame's walk could skip a branch that has listeners.
void DisplayObject::setParent(DisplayObjectContainer* p) {
    if (p == parent_) return;
    const int mine = frameListeners_;
    if (parent_) parent_->addFrameListeners(-mine);
    parent_ = p;
    if (parent_) parent_->addFrameListeners(mine);
}

std::shared_ptr<DisplayObject> DisplayObject::self() {
    // An object not owned by a shared_ptr (against the rules, but possible) gets a pointer that
    // owns nothing: events still reach it, touches cannot hold it.
    return std::shared_ptr<DisplayObject>(weak_from_this().lock(), this);
}

std::shared_ptr<const DisplayObject> DisplayObject::self() const {
    return std::shared_ptr<const DisplayObject>(weak_from_this().lock(), this);
}

// Leaves parent_ alone: a disposed object stays in its container until it is removed.
void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    filter_.reset();
}

void DisplayObject::render(RenderSupport&, const RenderState&) {}

}  // namespace platform::display
