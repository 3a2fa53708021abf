#pragma once
// Lays a report page out into printed pages: its objects filled and grown to their text, its bands
// flowed over as many pages as they need.
#include <vector>

#include "platform/Report.h"

namespace varnholt {

void LayOutPage(const TReportPage& page, std::vector<TPreparedPage>& out, const QString& date, const QString& time);

} // namespace varnholt
