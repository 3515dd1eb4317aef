/*
 * Passes the stored fields to the shared record, with recipients and action type read through
 * virtual methods so that a subclass can change either without rebuilding the request.
 */
#include "utils/Facebook/FacebookRequests/SendAppRequest.h"

#include <utility>

namespace zelvo {

SendAppRequest::SendAppRequest(Callback next, std::vector<std::string> facebook_id, std::string facebook_object_id,
                               std::string description, std::string title, std::string data)
    : next_(std::move(next)),
      facebook_id_(std::move(facebook_id)),
      facebook_object_id_(std::move(facebook_object_id)),
      description_(std::move(description)),
      title_(std::move(title)),
      data_(std::move(data)) {}

GameRequestDialog::Json SendAppRequest::recipients() const { return Json(facebook_id_); }

GameRequestDialog::Json SendAppRequest::request() const {
    // Title and object id go as strings even when empty, so neither is null here.
    return record(description_, title_, data_, recipients(), actionType(), facebook_object_id_);
}

}  // namespace zelvo
