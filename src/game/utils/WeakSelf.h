#pragma once

#include <memory>

namespace zelvo {

// A dispatcher's own pointer as its own type (event dispatchers already know their shared owner):
// the hold of a later callback on the object that scheduled it. None for an object that no
// shared pointer owns.
template <class T>
std::shared_ptr<T> sharedSelf(T& self) {
    return std::static_pointer_cast<T>(self.weak_from_this().lock());
}

template <class T>
std::weak_ptr<T> weakSelf(T& self) {
    return sharedSelf(self);
}

// A later callback into a display object (anything with `disposed()`) that does nothing once the
// object is gone or disposed.
template <class T, class F>
auto whileAlive(T& self, F fn) {
    std::weak_ptr<T> weak = weakSelf(self);
    return [weak, fn] {
        auto held = weak.lock();
        if (held && !held->disposed()) fn();
    };
}

}  // namespace zelvo
