/*
 * Each setter stores its value and then tries to register, so the list, event and callback may
 * come in any order and the last to arrive makes the tie.
 */
#include "ui/components/list/ListConnection.h"

namespace zelvo {

void ListConnection::list(const std::shared_ptr<IBaseList>& value) {
    list_ = value;
    registerIfReady();
}

void ListConnection::event(std::string value) {
    event_ = std::move(value);
    registerIfReady();
}

void ListConnection::callback(Callback value) {
    callback_ = std::move(value);
    registerIfReady();
}

void ListConnection::registerIfReady() {
    if (isRegistered_ || event_.empty() || !callback_) return;
    auto target = list_.lock();
    if (!target) return;
    listener_ = target->addEventListener(event_, callback_);
    isRegistered_ = true;
}

// A second call, such as the destructor's after an explicit one, finds the flag cleared and
// removes nothing.
void ListConnection::dispose() {
    if (isRegistered_)
        if (auto target = list_.lock()) target->removeEventListener(event_, listener_);
    isRegistered_ = false;
    listener_ = 0;
    callback_ = nullptr;
    list_.reset();
}

}  // namespace zelvo
