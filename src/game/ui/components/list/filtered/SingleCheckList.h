#pragma once

#include "ui/components/list/BaseList.h"
#include "ui/components/list/filtered/ISingleCheckList.h"
#include "ui/components/list/filtered/SingleCheckForwarding.h"

namespace zelvo {

// An unfiltered list with at most one checked row; its screen's subclass makes a
// `SingleCheckItemsList` group.
class SingleCheckList : public SingleCheckForwarding<BaseList, ISingleCheckList> {};

}  // namespace zelvo
