// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "chip/CubePlayer.h"
#include "live/LivePort.h"
#include "sim/SimOptions.h"

namespace ledcube::sim {

// A show streamed to the cube on --port for a while: the port's session says
// when the cube runs the live program, then a show of the derived class runs
// on its simulated chip against the wall clock and hands the port what it
// shows, each tick, until it has streamed for its time or the cube is lost.
class LiveStream {
  public:
    LiveStream(const SimOptions& options, std::unique_ptr<live::LivePort> port,
               const chip::Chip& chip, chip::Clock clock, double ms);
    virtual ~LiveStream() = default;
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    // The exit status: 0 streamed, 1 the cube could not show it.
    int Run(std::ostream& out, std::ostream& err);

  protected:
    // The cube runs the live program: the show starts from its beginning.
    virtual void Begin() = 0;
    virtual bool Begun() const = 0;
    // Runs the show up to the clock's time and hands the port what it shows.
    virtual void Advance() = 0;
    // The buttons held: those --buttons gives and those the cube reports.
    virtual void HoldButtons(int bits) = 0;

    live::LivePort& Port() { return *port_; }
    const chip::Clock& Clock() const { return clock_; }
    int HeldBits() const;

  private:
    void StateChanged();
    void Tick();
    std::string FramesText() const;
    void Fail(const std::string& said);
    void Finish(int status);

    const SimOptions& options_;
    std::unique_ptr<live::LivePort> port_;
    std::string chipName_;
    double seconds_;
    chip::Clock clock_;
    QTimer ticker_;
    QEventLoop loop_;
    double liveSince_ = 0;
    int cubeBits_ = 0;
    std::optional<int> result_;
    std::ostream* out_ = nullptr;
    std::ostream* err_ = nullptr;
};

}  // namespace ledcube::sim
