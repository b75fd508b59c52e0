// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "chip/ShowDecoder.h"
#include "model/CellModel.h"

namespace ledcube::sim {

// One line per shown frame: start, passes, duration and cells, with a line
// where each new round of the sequence begins.
std::string ShowReport(const std::vector<chip::ShownFrame>& frames, long roundPasses = 0);

// A row of the report: a frame shown, its cells as text (empty: dark), and
// the round of the sequence it belongs to.
struct ReportRow {
    double startMs;
    int passes;
    double durationMs;
    std::string cells;
    bool cut;
    long round;
};
// The rows under the header, a line where each new round begins.
std::string ReportOf(const std::vector<ReportRow>& rows, const std::string& header);

// "1 frame", "60 frames", in the user's language.
std::string FramesCounted(long long count);

}  // namespace ledcube::sim
