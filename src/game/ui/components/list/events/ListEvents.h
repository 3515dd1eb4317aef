#pragma once

namespace zelvo {

// Events of a whole list.
class ListEvents {
public:
    // A filtered group after its filter changed (no data); a filtered list after that, with the
    // shown row count (int) as data.
    static constexpr const char* LIST_CONTENT_UPDATED = "list_content_updated";
    // A list that loads its own records, once they are in.
    static constexpr const char* LIST_INITIALIZED = "list_initialized";
};

}  // namespace zelvo
