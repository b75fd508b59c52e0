// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

struct avr_t;

namespace ledcube::chip {

// A simulated chip's first UART as a line to the outside: bytes go in as fast
// as the UART takes them, in order, and what the chip sends is kept until
// taken. Neither echoed to our output nor, polled empty, sleeping in real time
// (those who need real time pace the chip themselves).
class SerialLine {
  public:
    explicit SerialLine(::avr_t* avr);
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    void Send(const std::vector<std::uint8_t>& bytes);
    // What the chip sent since the last call, oldest first.
    std::vector<std::uint8_t> Take();
    // Forgets the bytes not yet taken by the UART, as a reset of the line does.
    void DropInput();

  private:
    void Feed();
    ::avr_t* avr_;
    std::deque<std::uint8_t> toChip_;
    std::vector<std::uint8_t> fromChip_;
    bool room_ = true;
};

}  // namespace ledcube::chip
