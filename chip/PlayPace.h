// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace ledcube::chip {

// Seconds on a clock that never goes back: the wall clock in the player, a
// stepped value in tests.
using Clock = std::function<double()>;

// Paces a simulated chip against a clock: from the moment and the cycle last
// anchored, at the speed chosen, which cycle the chip should have reached now.
class PlayPace {
  public:
    PlayPace(Clock clock, unsigned hertz) : clock_(std::move(clock)), hertz_(hertz) {}

    // Where the chip should run to now from `cycle`: the clock's target, and
    // the most it may run at once (a quarter of a second of the clock: a
    // player that fell behind drops the rest).
    struct Goal {
        std::uint64_t target;
        std::uint64_t most;
        std::uint64_t End(std::uint64_t cycle) const { return std::min(target, cycle + most); }
        bool FellBehind(std::uint64_t cycle) const { return target > cycle + most; }
    };
    Goal Now() const {
        const double behind = clock_() - anchorSeconds_;
        return {anchorCycle_ + static_cast<std::uint64_t>(behind * speed_ * hertz_),
                static_cast<std::uint64_t>(kMostBehindSeconds * speed_ * hertz_)};
    }
    // The clock now goes with the chip's `cycle`.
    void Anchor(std::uint64_t cycle) {
        anchorSeconds_ = clock_();
        anchorCycle_ = cycle;
    }
    // The clock's seconds when the chip reaches `cycle` at this pace.
    double SecondsAt(std::uint64_t cycle) const {
        return anchorSeconds_ +
               (static_cast<double>(cycle) - static_cast<double>(anchorCycle_)) / (hertz_ * speed_);
    }
    // Simulated seconds per second of the clock: 0.01 to 10.
    double Speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = std::clamp(speed, 0.01, 10.0); }
    unsigned Hertz() const { return hertz_; }

  private:
    static constexpr double kMostBehindSeconds = 0.25;

    Clock clock_;
    unsigned hertz_;
    double speed_ = 1.0;
    double anchorSeconds_ = 0;
    std::uint64_t anchorCycle_ = 0;
};

}  // namespace ledcube::chip
