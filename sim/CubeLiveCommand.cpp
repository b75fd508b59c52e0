// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/CubeLiveCommand.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <optional>

#include "base/Language.h"
#include "chip/CubePlayer.h"
#include "chip/CubeRig.h"
#include "chip/Flashing.h"
#include "compact/CubeLive.h"
#include "firmware/Buttons.h"
#include "live/LivePort.h"

namespace ledcube::sim {

namespace {

// A larger cube's program on its simulated chip against the wall clock, and
// the cube following what it shows.
class CubeLiveStream {
  public:
    CubeLiveStream(const SimOptions& options, const chip::Firmware& firmware,
                   const chip::Chip& chip, const chip::CubeWiring& wiring, double ms)
        : options_(options),
          firmware_(firmware),
          chip_(chip),
          wiring_(wiring),
          seconds_(ms / 1000),
          clock_(chip::WallClock()),
          port_(chip, QString::fromStdString(*options.port), clock_,
                compact::CubeLiveHello(chip, wiring),
                compact::CubeLiveFrame(CubeCells(wiring.size))),
          decoder_(wiring.size) {
        ticker_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
        QObject::connect(&port_, &live::LivePort::Changed, [this] { StateChanged(); });
        QObject::connect(&port_, &live::LivePort::ButtonsReported, [this](int bits) {
            cubeBits_ = bits;
            if (rig_) rig_->HoldButtonBits(ButtonBits(options_.buttons) | cubeBits_);
        });
    }

    int Run(std::ostream& out, std::ostream& err) {
        out_ = &out;
        err_ = &err;
        port_.Start();
        if (result_) return *result_;
        ticker_.start(live::kLiveTickMs);
        return loop_.exec();
    }

  private:
    void StateChanged() {
        using State = compact::LiveSession::State;
        const State state = port_.Now();
        if (state == State::Live && !rig_) {
            // The show starts from its beginning once the cube runs the live program.
            rig_ = std::make_unique<chip::CubeRig>(firmware_.hex, chip_, wiring_);
            rig_->HoldButtonBits(ButtonBits(options_.buttons) | cubeBits_);
            since_ = clock_();
            Tick();
        } else if (state == State::Foreign) {
            Fail(Tr("ledcube-sim",
                    "%1: put the live program on it with --live --flash, or with Live in "
                    "ledcube-play")
                     .Arg(port_.Says().toStdString())
                     .Str());
        } else if (state == State::Gone) {
            Fail(rig_ ? Tr("ledcube-sim", "the cube on %1 went away after %2: check its cable")
                            .Arg(*options_.port)
                            .Arg(FramesText())
                            .Str()
                      : port_.Reason().toStdString());
        }
    }

    // Runs the chip up to the wall clock's time and hands the cube each frame
    // it showed, due a tick after the pass that showed it.
    void Tick() {
        if (!rig_) return;
        const double now = clock_();
        const auto due = static_cast<std::uint64_t>((now - since_) * chip_.clockHz);
        if (due > rig_->Cycle())
            for (const chip::LampChange& change : rig_->Run(due - rig_->Cycle()))
                if (const std::optional<chip::CubePass> pass = decoder_.Feed(change))
                    if (!shown_ || !(*shown_ == pass->cells)) {
                        shown_ = pass->cells;
                        port_.ShowFrame(compact::CubeLiveFrame(pass->cells),
                                        since_ + static_cast<double>(pass->start) / chip_.clockHz +
                                            live::kLiveTickMs / 1000.0);
                    }
        if (now - since_ < seconds_) return;
        *out_ << Tr("ledcube-sim", "streamed %1 in %2 s to the %3 on %4")
                     .Arg(FramesText())
                     .Arg(Decimal(now - since_, 1))
                     .Arg(chip_.name)
                     .Arg(*options_.port)
                     .Str()
              << "\n";
        Finish(0);
    }

    std::string FramesText() const {
        return Counted(port_.FramesSent(), Tr("ledcube-sim", "%1 frame"),
                       Tr("ledcube-sim", "%1 frames"));
    }
    void Fail(const std::string& said) {
        *err_ << WithSubject("ledcube-sim", said) << "\n";
        Finish(1);
    }
    void Finish(int status) {
        if (result_) return;
        result_ = status;
        ticker_.stop();
        loop_.exit(status);
    }

    const SimOptions& options_;
    const chip::Firmware& firmware_;
    chip::Chip chip_;
    chip::CubeWiring wiring_;
    double seconds_;
    chip::Clock clock_;
    live::LivePort port_;
    chip::CubePassDecoder decoder_;
    QTimer ticker_;
    QEventLoop loop_;
    std::unique_ptr<chip::CubeRig> rig_;
    std::optional<CubeCells> shown_;
    double since_ = 0;
    int cubeBits_ = 0;
    std::optional<int> result_;
    std::ostream* out_ = nullptr;
    std::ostream* err_ = nullptr;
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
    CubeLiveStream stream(options, firmware, chip, wiring, ms);
    return stream.Run(out, err);
}

}  // namespace ledcube::sim
