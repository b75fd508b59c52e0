// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveFrames.h"

#include <algorithm>

#include "compact/CubeLive.h"
#include "compact/LiveBuild.h"

namespace ledcube::test {

std::vector<chip::ShownFrame> LitFrames(const chip::PortTrace& trace) {
    std::vector<chip::ShownFrame> shown;
    const std::vector<chip::ShownFrame> decoded = chip::DecodeShow(trace);
    for (std::size_t i = 1; i < decoded.size(); ++i) {
        const chip::ShownFrame& frame = decoded[i];
        if (frame.cells == CellState()) continue;
        if (!shown.empty() && shown.back().cells == frame.cells)
            shown.back().durationMs = frame.startMs + frame.durationMs - shown.back().startMs;
        else
            shown.push_back(frame);
    }
    return shown;
}

std::vector<SentFrame> SentFrames(const std::vector<chip::SimulatedBoard::SentByte>& bytes,
                                  std::uint64_t passCycles) {
    std::vector<SentFrame> sent;
    std::vector<std::uint64_t> arrivals;
    for (std::size_t at = 0; at + 6 <= bytes.size(); ++at) {
        if (bytes[at].value != compact::kLiveStart) continue;
        CellState cells;
        for (int n = 1; n <= kCellCount; ++n)
            cells.Set(
                n,
                (bytes[at + 1 + static_cast<std::size_t>((n - 1) / 7)].value >> ((n - 1) % 7)) & 1);
        const std::vector<std::uint8_t> frame = compact::LiveFrame(cells);
        bool whole = true;
        for (std::size_t i = 0; i < frame.size(); ++i)
            whole = whole && bytes[at + i].value == frame[i];
        if (!whole) continue;
        sent.push_back({chip::CellsText(cells), cells != CellState(), false});
        arrivals.push_back(bytes[at + 5].cycle);
    }
    for (std::size_t i = 0; i + 1 < sent.size(); ++i)
        sent[i].brief = arrivals[i + 1] - arrivals[i] < passCycles;
    return sent;
}

std::vector<std::string> LitCells(const std::vector<SentFrame>& sent) {
    std::vector<std::string> cells;
    for (const SentFrame& frame : sent)
        if (frame.lit) cells.push_back(frame.cells);
    return cells;
}

std::optional<int> SkippedInRound(const std::vector<std::string>& sent,
                                  const std::vector<std::string>& round) {
    int skipped = 0;
    const auto size = static_cast<long>(round.size());
    for (std::size_t i = 1; i < sent.size(); ++i) {
        const auto at = std::ranges::find(round, sent[i]);
        const auto before = std::ranges::find(round, sent[i - 1]);
        if (at == round.end()) return std::nullopt;
        if (before != round.end()) skipped += static_cast<int>((at - before + size - 1) % size);
    }
    return skipped;
}

std::optional<std::string> ShownDiffersFromSent(const std::vector<chip::ShownFrame>& shown,
                                                const std::vector<SentFrame>& sent) {
    std::vector<std::string> cells;
    for (const chip::ShownFrame& frame : shown) cells.push_back(chip::CellsText(frame.cells));
    std::size_t next = 0;  // the next shown frame to account for
    // A frame sent before the recording, showing as it starts, is not among
    // the first two sent.
    std::vector<std::string> firstLit;
    for (const SentFrame& frame : sent)
        if (frame.lit && firstLit.size() < 2) firstLit.push_back(frame.cells);
    if (!cells.empty() && std::ranges::find(firstLit, cells[0]) == firstLit.end()) next = 1;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (!sent[i].lit) continue;
        if (next < cells.size() && cells[next] == sent[i].cells) {
            ++next;
        } else if (next >= cells.size()) {
            break;  // on its way
        } else if ((next == 0 || cells[next - 1] != sent[i].cells) && !sent[i].brief) {
            return "frame " + std::to_string(i) + " sent (" + sent[i].cells +
                   ") did not show; shown instead " + cells[next];
        }
    }
    if (next < cells.size())
        return "shown but never sent: " + cells[next] + " (shown frame " + std::to_string(next) +
               ")";
    if (cells.size() + 3 < LitCells(sent).size()) return "the frames sent last did not show";
    return std::nullopt;
}

std::vector<CubeCells> CubeFramesSent(const std::vector<chip::SimulatedBoard::SentByte>& sent,
                                      int size) {
    std::vector<std::uint8_t> bytes;
    for (const auto& byte : sent) bytes.push_back(byte.value);
    const std::size_t length = compact::CubeLiveFrame(CubeCells(size)).size();
    std::vector<CubeCells> frames;
    for (std::size_t at = 0; at + length <= bytes.size(); ++at) {
        if (bytes[at] != compact::kCubeLiveStart) continue;
        const std::vector<std::uint8_t> frame(bytes.begin() + static_cast<long>(at),
                                              bytes.begin() + static_cast<long>(at + length));
        CubeCells cells(size);
        for (int n = 1; n <= cells.Count(); ++n)
            cells.Set(n, (frame[static_cast<std::size_t>(1 + (n - 1) / 7)] >> ((n - 1) % 7)) & 1);
        if (compact::CubeLiveFrame(cells) == frame) frames.push_back(cells);
    }
    return frames;
}

}  // namespace ledcube::test
