/*
 * Makes connections and keeps them in one vector until their list is unregistered or the connector
 * goes.
 */
#include "ui/components/list/ListConnector.h"

#include <algorithm>

namespace zelvo {

// Callers may still hold a connection from `register_`, so each is untied here rather than left to
// its own destructor.
ListConnector::~ListConnector() {
    for (auto& connection : connections_) connection->dispose();
}

std::shared_ptr<ListConnection> ListConnector::register_(const std::shared_ptr<IBaseList>& list,
                                                         const std::string& event,
                                                         ListConnection::Callback callback) {
    auto connection = std::make_shared<ListConnection>();
    connection->list(list);
    connection->event(event);
    connection->callback(std::move(callback));
    connections_.push_back(connection);
    return connection;
}

void ListConnector::unregisterList(const std::shared_ptr<IBaseList>& list) {
    std::erase_if(connections_, [&](const std::shared_ptr<ListConnection>& connection) {
        // A connection whose list is already freed gives null here, so it stays unless the
        // argument is null too.
        if (connection->list() != list) return false;
        connection->dispose();
        return true;
    });
}

}  // namespace zelvo
