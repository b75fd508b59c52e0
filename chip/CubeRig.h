// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "chip/CubeShow.h"
#include "chip/CubeSimulator.h"
#include "chip/CubeWiring.h"
#include "chip/SerialLine.h"
#include "firmware/FirmwareText.h"

struct avr_t;
struct avr_irq_t;

namespace ledcube::chip {

// A cube of 4 or more a side on its simulated chip: the firmware runs from its
// Intel HEX on simavr's core of the chip, and what reaches the LEDs is read
// where the cube reads it: the pins of a cube driven directly, or the
// latched outputs of simavr's own 74HC595 parts, chained on the chip's SPI, and
// the layer pins. Records every change of the layers on and the columns lit.
class CubeRig {
  public:
    // Raises SimError when the HEX cannot be read or does not fit the chip.
    // `passOver`: busy-wait loops that poll a byte are passed over up to the
    // simulator's next event, where nothing can change the byte (exact).
    CubeRig(const std::filesystem::path& hex, const Chip& chip, const CubeWiring& wiring,
            bool passOver = PassOverByDefault());
    ~CubeRig();
    CubeRig(const CubeRig&) = delete;
    CubeRig& operator=(const CubeRig&) = delete;

    // Holds the buttons of a combination, pressed at the wiring's level.
    void HoldButtons(SwitchCombination combination);
    // Holds the buttons of bits 0, 1, 2 (BP1, BP2, BP3).
    void HoldButtonBits(int bits);

    // Runs at least `cycles` more cycles (less if the program stops); returns
    // the changes of what the LEDs are given meanwhile, oldest first.
    std::vector<LampChange> Run(std::uint64_t cycles);

    std::uint64_t Cycle() const;
    // The cycles passed over rather than run instruction by instruction.
    std::uint64_t PassedOverCycles() const { return passedOver_; }

    // The chip's serial line (its first UART): bytes to it, and what it sent.
    void SendSerial(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> TakeSerialOutput();
    unsigned Frequency() const { return chip_.clockHz; }

  private:
    struct Port;
    struct Register;
    static void OnPort(::avr_irq_t* irq, std::uint32_t value, void* param);
    static void OnDirection(::avr_irq_t* irq, std::uint32_t value, void* param);
    static void OnLatched(::avr_irq_t* irq, std::uint32_t value, void* param);
    void Load(const std::filesystem::path& hex);
    void ConnectChain();
    // A pin of the cube on the port the rig follows.
    struct PinAt {
        const Port* port = nullptr;
        int bit = 0;
    };
    PinAt At(Pin pin) const;
    static bool Gives(PinAt pin, bool high);
    // What the LEDs are given now, recorded when it changed.
    void Update();
    // Passes over the rounds of a poll loop at the program counter that end
    // before `end` and the simulator's next event; whether it did.
    bool PassOverPoll(std::uint64_t end);

    Chip chip_;
    CubeWiring wiring_;
    ::avr_t* avr_ = nullptr;
    std::vector<std::unique_ptr<Port>> ports_;
    std::vector<std::unique_ptr<Register>> chain_;
    std::vector<PinAt> columns_;  // the wiring's pins, looked up on their ports
    std::vector<PinAt> layers_;
    PinAt enable_;
    CubeLamps lamps_;
    std::unique_ptr<SerialLine> serial_;
    std::vector<LampChange> pending_;
    bool passOver_;
    std::uint64_t passedOver_ = 0;
};

}  // namespace ledcube::chip
