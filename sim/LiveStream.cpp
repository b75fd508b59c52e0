// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/LiveStream.h"

#include "base/Language.h"
#include "firmware/Buttons.h"
#include "sim/Report.h"

namespace ledcube::sim {

LiveStream::LiveStream(const SimOptions& options, std::unique_ptr<live::LivePort> port,
                       const chip::Chip& chip, chip::Clock clock, double ms)
    : options_(options),
      port_(std::move(port)),
      chipName_(chip.name),
      seconds_(ms / 1000),
      clock_(std::move(clock)) {
    ticker_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
    QObject::connect(port_.get(), &live::LivePort::Changed, [this] { StateChanged(); });
    QObject::connect(port_.get(), &live::LivePort::ButtonsReported, [this](int bits) {
        cubeBits_ = bits;
        if (Begun()) HoldButtons(HeldBits());
    });
}

int LiveStream::HeldBits() const {
    return ButtonBits(options_.buttons) | cubeBits_;
}

int LiveStream::Run(std::ostream& out, std::ostream& err) {
    out_ = &out;
    err_ = &err;
    port_->Start();
    if (result_) return *result_;
    ticker_.start(live::kLiveTickMs);
    return loop_.exec();
}

void LiveStream::StateChanged() {
    using State = compact::LiveSession::State;
    const State state = port_->Now();
    if (state == State::Live && !Begun()) {
        Begin();
        HoldButtons(HeldBits());
        liveSince_ = clock_();
        Tick();
    } else if (state == State::Foreign) {
        Fail(Tr("ledcube-sim",
                "%1: put the live program on it with --live --flash, or with Live in ledcube-play")
                 .Arg(port_->Says().toStdString())
                 .Str());
    } else if (state == State::Gone) {
        // Once live, only the port going away ends the session.
        Fail(Begun() ? Tr("ledcube-sim", "the cube on %1 went away after %2: check its cable")
                           .Arg(*options_.port)
                           .Arg(FramesText())
                           .Str()
                     : port_->Reason().toStdString());
    }
}

void LiveStream::Tick() {
    if (!Begun()) return;
    Advance();
    const double streamed = clock_() - liveSince_;
    if (streamed < seconds_) return;
    *out_ << Tr("ledcube-sim", "streamed %1 in %2 s to the %3 on %4")
                 .Arg(FramesText())
                 .Arg(Decimal(streamed, 1))
                 .Arg(chipName_)
                 .Arg(*options_.port)
                 .Str()
          << "\n";
    Finish(0);
}

std::string LiveStream::FramesText() const {
    return FramesCounted(port_->FramesSent());
}

void LiveStream::Fail(const std::string& said) {
    *err_ << WithSubject("ledcube-sim", said) << "\n";
    Finish(1);
}

void LiveStream::Finish(int status) {
    if (result_) return;
    result_ = status;
    ticker_.stop();
    loop_.exit(status);
}

}  // namespace ledcube::sim
