#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "ui/components/list/IBaseList.h"

namespace zelvo {

// One event of one list tied to a callback. The callback becomes a listener of the event on the
// list as soon as all three are set, once; `dispose()` removes it again. The list is held weakly:
// a connection never keeps a list alive.
class ListConnection {
public:
    using Callback = platform::core::EventDispatcher::Listener;

    ~ListConnection() { dispose(); }

    std::shared_ptr<IBaseList> list() const { return list_.lock(); }
    void list(const std::shared_ptr<IBaseList>& value);
    const std::string& event() const { return event_; }
    void event(std::string value);
    const Callback& callback() const { return callback_; }
    void callback(Callback value);
    // A slot for the owner; the connector neither sets nor reads it.
    int index() const { return index_; }
    void index(int value) { index_ = value; }
    bool isRegistered() const { return isRegistered_; }

    void dispose();

private:
    void registerIfReady();

    std::weak_ptr<IBaseList> list_;
    std::string event_;
    Callback callback_;
    int index_ = -1;
    bool isRegistered_ = false;
    platform::core::ListenerId listener_ = 0;
};

}  // namespace zelvo
