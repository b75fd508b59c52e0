// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Report.h"

#include <cstdio>

#include "base/Language.h"

namespace ledcube::sim {

namespace {

bool Dark(const chip::ShownFrame& frame) {
    return frame.cells == CellState();
}

}  // namespace

std::string ShowReport(const std::vector<chip::ShownFrame>& frames, long roundPasses) {
    if (frames.empty()) return Tr("Report", "the cube showed nothing").Str() + "\n";
    const std::vector<long> rounds = chip::RoundOf(frames, roundPasses);
    std::vector<ReportRow> rows;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const chip::ShownFrame& frame = frames[i];
        rows.push_back({frame.startMs, frame.passes, frame.durationMs,
                        Dark(frame) ? std::string() : chip::CellsText(frame.cells), frame.cut,
                        rounds[i]});
    }
    return ReportOf(
        rows, Tr("Report", "  start ms  passes  duration ms  cells (layer:back/middle/front)"));
}

std::string ReportOf(const std::vector<ReportRow>& rows, const std::string& header) {
    std::string report = header + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        if (i > 0 && row.round != rows[i - 1].round)
            report += Tr("Report", "  -- round %1 --").Arg(row.round).Str() + "\n";
        char line[96];
        std::snprintf(line, sizeof line, "%10s  %6d  %11s  ", Decimal(row.startMs, 1).c_str(),
                      row.passes, Decimal(row.durationMs, 1).c_str());
        report += line + (row.cells.empty() ? Tr("Report", "dark").Str() : row.cells) +
                  (row.cut ? "  " + chip::CutNote() : std::string()) + "\n";
    }
    return report;
}

std::string FramesCounted(long long count) {
    return Counted(count, Tr("ledcube-sim", "%1 frame"), Tr("ledcube-sim", "%1 frames"));
}

}  // namespace ledcube::sim
