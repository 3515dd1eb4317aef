#pragma once

#include <memory>
#include <type_traits>

namespace platform::display {

// The identity of an object as tweens and the juggler compare it: the address of the
// most-derived object, so any base pointer to one object gives the same identity.
template <class T>
const void* identityOf(const T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return p;
}
template <class T>
const void* identityOf(const std::shared_ptr<T>& p) {
    return identityOf(p.get());
}

// Something the animation clock (Juggler) advances every frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    // Moves the animation on by `seconds`; a frame-counted animation counts one frame per call.
    virtual void advanceTime(double seconds) = 0;
    // True once the animation has nothing more to do or its object was disposed: the juggler
    // drops it without advancing it again.
    virtual bool expired() const { return false; }
};

}  // namespace platform::display
