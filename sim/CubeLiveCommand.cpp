// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/CubeLiveCommand.h"

#include <memory>
#include <optional>

#include "base/Language.h"
#include "chip/CubePlayer.h"
#include "chip/CubeRig.h"
#include "chip/Flashing.h"
#include "compact/CubeLive.h"
#include "firmware/Buttons.h"
#include "live/LivePort.h"
#include "sim/LiveStream.h"

namespace ledcube::sim {

namespace {

// A larger cube's program on its simulated chip against the wall clock, and
// the cube following what it shows.
class CubeStream : public LiveStream {
  public:
    CubeStream(const SimOptions& options, const chip::Firmware& firmware, const chip::Chip& chip,
               const chip::CubeWiring& wiring, double ms, chip::Clock clock = chip::WallClock())
        : LiveStream(
              options,
              std::make_unique<live::LivePort>(chip, QString::fromStdString(*options.port), clock,
                                               compact::CubeLiveHello(chip, wiring),
                                               compact::CubeLiveFrame(CubeCells(wiring.size))),
              chip, clock, ms),
          firmware_(firmware),
          chip_(chip),
          wiring_(wiring),
          decoder_(wiring.size) {}

  private:
    void Begin() override {
        rig_ = std::make_unique<chip::CubeRig>(firmware_.hex, chip_, wiring_);
        since_ = Clock()();
    }
    bool Begun() const override { return rig_ != nullptr; }
    void HoldButtons(int bits) override { rig_->HoldButtonBits(bits); }

    // Runs the chip up to the wall clock's time and hands the cube each frame
    // it showed, due a tick after the pass that showed it.
    void Advance() override {
        const auto due = static_cast<std::uint64_t>((Clock()() - since_) * chip_.clockHz);
        if (due <= rig_->Cycle()) return;
        for (const chip::LampChange& change : rig_->Run(due - rig_->Cycle()))
            if (const std::optional<chip::CubePass> pass = decoder_.Feed(change))
                if (!shown_ || !(*shown_ == pass->cells)) {
                    shown_ = pass->cells;
                    Port().ShowFrame(compact::CubeLiveFrame(pass->cells),
                                     since_ + static_cast<double>(pass->start) / chip_.clockHz +
                                         live::kLiveTickMs / 1000.0);
                }
    }

    const chip::Firmware& firmware_;
    chip::Chip chip_;
    chip::CubeWiring wiring_;
    chip::CubePassDecoder decoder_;
    std::unique_ptr<chip::CubeRig> rig_;
    std::optional<CubeCells> shown_;
    double since_ = 0;
};

}  // namespace

int CubeLiveStage(const SimOptions& options, const chip::Firmware& firmware, const chip::Chip& chip,
                  const chip::CubeWiring& wiring, double ms, std::ostream& out, std::ostream& err) {
    if (options.flash) {
        const ScratchFolder folder;
        const chip::Firmware live = compact::BuildCubeLiveProgram(chip, wiring, folder);
        const chip::FlashRun run =
            chip::FlashChip(live.hex, chip, options.programmer, options.port);
        if (options.verbose) err << run.log;
        if (!run.outcome.flashed) {
            err << WithSubject("ledcube-sim", run.outcome.sentence) << "\n";
            return 1;
        }
        out << run.outcome.sentence << "\n";
    }
    CubeStream stream(options, firmware, chip, wiring, ms);
    return stream.Run(out, err);
}

}  // namespace ledcube::sim
