#pragma once

namespace zelvo {

// The model of a friend popup: empty in the base; a popup with data of its own uses a model of
// its own kind.
class ProtoSimplePopupModel {
public:
    virtual ~ProtoSimplePopupModel() = default;
};

}  // namespace zelvo
