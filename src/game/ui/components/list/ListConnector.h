#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "ui/components/list/ListConnection.h"

namespace zelvo {

// Ties events of lists to callbacks (such as one picker's "checked" to another's reset), and
// unties every tie of one list at once.
class ListConnector : public platform::core::EventDispatcher {
public:
    ~ListConnector() override;

    // The callback is heard as any listener of that event on that list.
    std::shared_ptr<ListConnection> register_(const std::shared_ptr<IBaseList>& list, const std::string& event,
                                              ListConnection::Callback callback);
    // Frees the connections of that list; those of other lists stay.
    void unregisterList(const std::shared_ptr<IBaseList>& list);

    const std::vector<std::shared_ptr<ListConnection>>& connections() const { return connections_; }

private:
    std::vector<std::shared_ptr<ListConnection>> connections_;
};

}  // namespace zelvo
