#pragma once

#include "ui/components/list/filtered/FilteredList.h"
#include "ui/components/list/filtered/ISingleCheckItemsList.h"
#include "ui/components/list/filtered/SingleCheckForwarding.h"

namespace zelvo {

// A filtered list with at most one checked row; its screen's subclass makes a
// `FilteredSingleCheckItemsList` group.
class FilteredSingleCheckList : public SingleCheckForwarding<FilteredList, ISingleCheckItemsList> {};

}  // namespace zelvo
