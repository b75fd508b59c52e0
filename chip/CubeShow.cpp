// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/CubeShow.h"

#include <algorithm>
#include <bit>

namespace ledcube::chip {

CubePassDecoder::CubePassDecoder(int size) : size_(size) {}

void CubePassDecoder::Account(std::uint64_t until) {
    const std::uint64_t time = until - since_;
    if (std::popcount(now_.layers) > 1) {
        if (now_.columns != 0) between_ += time;
        return;
    }
    if (now_.layers == 0 || time == 0) return;
    const int layer = std::countr_zero(now_.layers);
    if (layer != slot_.layer) {
        slot_ = Slot{since_, since_, layer, 0, 0, 0};
        columnsTime_.clear();
    }
    slot_.end = until;
    const auto found = std::find_if(columnsTime_.begin(), columnsTime_.end(),
                                    [&](const auto& entry) { return entry.first == now_.columns; });
    if (found == columnsTime_.end())
        columnsTime_.push_back({now_.columns, time});
    else
        found->second += time;
}

std::optional<CubePass> CubePassDecoder::CloseSlot() {
    Slot slot = slot_;
    std::uint64_t ghost = between_;
    between_ = 0;
    for (const auto& [columns, time] : columnsTime_)
        if (time > slot.held) {
            slot.columns = columns;
            slot.held = time;
        }
    for (const auto& [columns, time] : columnsTime_)
        if (columns != slot.columns && columns != 0) ghost += time;
    slot.ghost = ghost;
    const bool follows = !pass_.empty() && slot.layer == pass_.back().layer + 1 &&
                         slot.start - pass_.back().end <= slot.end - slot.start;
    if (slot.layer == 0)
        pass_ = {slot};
    else if (follows)
        pass_.push_back(slot);
    else
        pass_.clear();
    if (static_cast<int>(pass_.size()) != size_) return std::nullopt;
    CubePass pass{pass_.front().start, pass_.back().end, CubeCells(size_), ~std::uint64_t{0}, 0, 0};
    for (int z = 0; z < size_; ++z) {
        const Slot& each = pass_[static_cast<std::size_t>(z)];
        pass.cells.SetLayer(z, each.columns);
        const std::uint64_t length = z + 1 < size_
                                         ? pass_[static_cast<std::size_t>(z) + 1].start - each.start
                                         : each.end - each.start;
        pass.shortestSlot = std::min(pass.shortestSlot, length);
        pass.longestSlot = std::max(pass.longestSlot, length);
        pass.mostGhost = std::max(pass.mostGhost, each.ghost);
    }
    pass_.clear();
    return pass;
}

std::optional<CubePass> CubePassDecoder::Feed(const LampChange& change) {
    Account(change.cycle);
    std::optional<CubePass> finished;
    // Another layer alone on: the slot before ends.
    if (std::popcount(change.lamps.layers) == 1 &&
        std::countr_zero(change.lamps.layers) != slot_.layer && slot_.layer >= 0) {
        finished = CloseSlot();
        slot_ = Slot{};
    }
    now_ = change.lamps;
    since_ = change.cycle;
    return finished;
}

std::vector<CubeShownFrame> CubeFrames(const std::vector<CubePass>& passes) {
    std::vector<CubeShownFrame> frames;
    for (const CubePass& pass : passes) {
        if (!frames.empty() && frames.back().cells == pass.cells) {
            ++frames.back().passes;
        } else {
            if (!frames.empty()) frames.back().cycles = pass.start - frames.back().start;
            frames.push_back({pass.start, 1, 0, pass.cells});
        }
        frames.back().cycles = pass.end - frames.back().start;
    }
    return frames;
}

}  // namespace ledcube::chip
