// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/LiveCommand.h"

#include <chrono>
#include <memory>

#include "base/Language.h"
#include "chip/CubePlayer.h"
#include "chip/Flashing.h"
#include "compact/LiveBuild.h"
#include "firmware/Buttons.h"
#include "live/LivePort.h"
#include "program/SimError.h"
#include "sim/LiveStream.h"

namespace ledcube::sim {

namespace {

// Puts the live program for the options' chip and wiring on the cube; false
// when avrdude could not, said on `err`.
bool FlashLiveProgram(const SimOptions& options, std::ostream& out, std::ostream& err) {
    const ScratchFolder folder;
    const chip::Firmware program = compact::BuildLiveProgram(options.chip, folder);
    const chip::FlashRun run =
        chip::FlashChip(program.hex, options.chip, options.programmer, options.port);
    if (options.verbose) err << run.log;
    if (!run.outcome.flashed) {
        err << WithSubject("ledcube-sim", run.outcome.sentence) << "\n";
        return false;
    }
    out << run.outcome.sentence << "\n";
    return true;
}

// The chip playing the program against the wall clock, and the cube following it.
class ProgramStream : public LiveStream {
  public:
    ProgramStream(const SimOptions& options, const pipeline::BuiltProgram& built,
                  const std::optional<std::vector<program::RecordedFrame>>& frames, double ms,
                  chip::Clock clock = chip::WallClock())
        : LiveStream(options,
                     std::make_unique<live::LivePort>(options.chip,
                                                      QString::fromStdString(*options.port), clock),
                     options.chip, clock, ms),
          options_(options),
          built_(built),
          frames_(frames) {}

  private:
    void Begin() override {
        player_ = std::make_unique<chip::CubePlayer>(built_.firmware.hex, frames_, Clock(),
                                                     options_.chip);
    }
    bool Begun() const override { return player_ != nullptr; }
    void Advance() override {
        player_->Advance();
        Port().Follow(player_->Frame());
    }
    void HoldButtons(int bits) override { player_->HoldButtons(BitsToButtons(bits)); }

    const SimOptions& options_;
    const pipeline::BuiltProgram& built_;
    const std::optional<std::vector<program::RecordedFrame>>& frames_;
    std::unique_ptr<chip::CubePlayer> player_;
};

}  // namespace

std::optional<std::string> LiveRefusal(const SimOptions& options) {
    if (!options.live) return std::nullopt;
    return compact::LiveProblem(options.chip);
}

int LiveStage(const SimOptions& options, const pipeline::BuiltProgram& built,
              const std::optional<std::vector<program::RecordedFrame>>& frames, double ms,
              std::ostream& out, std::ostream& err) {
    if (options.flash && !FlashLiveProgram(options, out, err)) return 1;
    ProgramStream stream(options, built, frames, ms);
    return stream.Run(out, err);
}

}  // namespace ledcube::sim
