#pragma once

#include "ui/components/list/BaseItemGroupList.h"
#include "ui/components/list/filtered/SingleCheckGroup.h"

namespace zelvo {

// An item group with at most one checked row.
class SingleCheckItemsList : public SingleCheckGroup<BaseItemGroupList> {};

}  // namespace zelvo
