// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/CubeRig.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/Language.h"
#include "chip/DelayLoop.h"
#include "chip/IntelHex.h"
#include "chip/SimCore.h"
#include "firmware/Buttons.h"
#include "program/SimError.h"

extern "C" {
#include <simavr/avr_ioport.h>
#include <simavr/avr_spi.h>
#include <simavr/parts/hc595.h>
#include <simavr/sim_avr.h>
}

namespace ledcube::chip {

// A port of the chip the cube's wires are on: what the program drives out.
struct CubeRig::Port {
    CubeRig* rig;
    char name;
    std::uint8_t output = 0;
    std::uint8_t directions = 0;
};

// One 74HC595 of the chain, simavr's part, and what it last latched out.
struct CubeRig::Register {
    CubeRig* rig;
    hc595_t part{};
    std::uint8_t latched = 0;
};

CubeRig::CubeRig(const std::filesystem::path& hex, const Chip& chip, const CubeWiring& wiring,
                 bool passOver)
    : chip_(chip), wiring_(wiring), passOver_(passOver) {
    avr_ = MakeCore(chip);
    Load(hex);
    std::vector<char> names;
    for (const std::vector<Pin>* pins : {&wiring.columns, &wiring.layers})
        for (const Pin pin : *pins) names.push_back(pin.port);
    if (wiring.enable) names.push_back(wiring.enable->port);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const char name : names) {
        auto& port = ports_.emplace_back(std::make_unique<Port>(Port{this, name}));
        avr_irq_register_notify(
            avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(name), IOPORT_IRQ_REG_PORT), OnPort,
            port.get());
        avr_irq_register_notify(
            avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(name), IOPORT_IRQ_DIRECTION_ALL),
            OnDirection, port.get());
    }
    for (const Pin pin : wiring.columns) columns_.push_back(At(pin));
    for (const Pin pin : wiring.layers) layers_.push_back(At(pin));
    if (wiring.enable) enable_ = At(*wiring.enable);
    if (wiring.driver == CubeDriver::Shift) ConnectChain();
    HoldButtons(SwitchCombination::Aucun);
}

CubeRig::~CubeRig() {
    if (avr_ != nullptr) avr_terminate(avr_);
}

void CubeRig::Load(const std::filesystem::path& hex) {
    for (const HexChunk& chunk : ReadIntelHex(hex)) {
        if (chunk.address + chunk.bytes.size() > static_cast<std::size_t>(avr_->flashend) + 1) {
            avr_terminate(avr_);
            avr_ = nullptr;
            throw program::SimError(
                Tr("Simulator", "the HEX does not fit the flash of the %1").Arg(chip_.name));
        }
        avr_loadcode(avr_, const_cast<std::uint8_t*>(chunk.bytes.data()),
                     static_cast<std::uint32_t>(chunk.bytes.size()), chunk.address);
        avr_->codeend = std::max<std::uint32_t>(
            avr_->codeend, chunk.address + static_cast<std::uint32_t>(chunk.bytes.size()));
    }
}

void CubeRig::ConnectChain() {
    // The chip's SPI shifts into the register nearest it, which passes on what
    // it shifts out to the next; the latch pin clocks them all.
    avr_irq_t* in = avr_io_getirq(avr_, AVR_IOCTL_SPI_GETIRQ(0), SPI_IRQ_OUTPUT);
    avr_irq_t* latch =
        avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(wiring_.latch.port), wiring_.latch.bit);
    for (int k = 0; k < ChainRegisters(wiring_); ++k) {
        auto& chained = chain_.emplace_back(std::make_unique<Register>(Register{this}));
        hc595_init(avr_, &chained->part);
        avr_connect_irq(in, chained->part.irq + IRQ_HC595_SPI_BYTE_IN);
        avr_connect_irq(latch, chained->part.irq + IRQ_HC595_IN_LATCH);
        avr_irq_register_notify(chained->part.irq + IRQ_HC595_OUT, OnLatched, chained.get());
        in = chained->part.irq + IRQ_HC595_SPI_BYTE_OUT;
    }
}

void CubeRig::OnPort(avr_irq_t*, std::uint32_t value, void* param) {
    auto* port = static_cast<Port*>(param);
    port->output = static_cast<std::uint8_t>(value);
    port->rig->Update();
}

void CubeRig::OnDirection(avr_irq_t*, std::uint32_t value, void* param) {
    auto* port = static_cast<Port*>(param);
    port->directions = static_cast<std::uint8_t>(value);
    port->rig->Update();
}

void CubeRig::OnLatched(avr_irq_t*, std::uint32_t value, void* param) {
    auto* chained = static_cast<Register*>(param);
    chained->latched = static_cast<std::uint8_t>(value);
    chained->rig->Update();
}

CubeRig::PinAt CubeRig::At(Pin pin) const {
    for (const auto& port : ports_)
        if (port->name == pin.port) return {port.get(), pin.bit};
    return {};
}

// Driven out at this level; a pin on no port the cube is on is not driven.
bool CubeRig::Gives(PinAt pin, bool high) {
    return pin.port != nullptr && ((pin.port->directions >> pin.bit) & 1) &&
           (((pin.port->output >> pin.bit) & 1) != 0) == high;
}

void CubeRig::Update() {
    // Called at every write to the cube's ports and every latch of a register,
    // thousands of times a simulated second: the pins are looked up beforehand.
    CubeLamps lamps;
    // Output enable high: the registers' outputs float, nothing lights.
    const bool outputs = enable_.port == nullptr || !Gives(enable_, true);
    if (wiring_.driver == CubeDriver::Direct) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (Gives(columns_[c], wiring_.columnsLitHigh)) lamps.columns |= std::uint64_t{1} << c;
    } else if (outputs) {
        const int count = wiring_.size * wiring_.size;
        std::uint64_t latched = 0;
        for (int k = 0; k * 8 < count; ++k)
            latched |= std::uint64_t{chain_[static_cast<std::size_t>(k)]->latched} << (8 * k);
        if (!wiring_.columnsLitHigh) latched = ~latched;
        lamps.columns = count >= 64 ? latched : latched & ((std::uint64_t{1} << count) - 1);
    }
    const auto layerMask = static_cast<std::uint8_t>((1u << wiring_.size) - 1);
    if (LayersOnChain(wiring_)) {
        if (outputs)
            lamps.layers = static_cast<std::uint8_t>(
                (wiring_.layersOnHigh ? chain_.back()->latched : ~chain_.back()->latched) &
                layerMask);
    } else {
        for (std::size_t z = 0; z < layers_.size(); ++z)
            if (Gives(layers_[z], wiring_.layersOnHigh))
                lamps.layers |= static_cast<std::uint8_t>(1u << z);
    }
    if (lamps == lamps_) return;
    lamps_ = lamps;
    pending_.push_back({avr_->cycle, lamps});
}

void CubeRig::HoldButtons(SwitchCombination combination) {
    HoldButtonBits(ButtonBits(combination));
}

void CubeRig::HoldButtonBits(int bits) {
    // A button drives its pin, held at the pressed level and released at the
    // other, whatever the pull-ups; the pins of one port are set together.
    std::map<char, avr_ioport_external_t> ports;
    for (std::size_t b = 0; b < wiring_.buttons.size(); ++b) {
        const Pin pin = wiring_.buttons[b];
        const bool held = (bits >> b) & 1;
        avr_ioport_external_t& external = ports[pin.port];
        external.name = pin.port;
        external.mask |= 1u << pin.bit;
        external.value |= static_cast<unsigned>(held == wiring_.buttonsPressedHigh) << pin.bit;
    }
    for (auto& [port, external] : ports) {
        avr_ioctl(avr_, AVR_IOCTL_IOPORT_SET_EXTERNAL(port), &external);
        for (int bit = 0; bit < 8; ++bit)
            if ((external.mask >> bit) & 1)
                avr_raise_irq(avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(port), bit),
                              (external.value >> bit) & 1);
    }
}

std::vector<LampChange> CubeRig::Run(std::uint64_t cycles) {
    const std::uint64_t end = avr_->cycle + cycles;
    while (avr_->cycle < end) {
        if (passOver_) PassOverPoll(end);
        const int state = avr_run(avr_);
        if (state == cpu_Done || state == cpu_Crashed) break;
    }
    std::vector<LampChange> changes;
    changes.swap(pending_);
    return changes;
}

bool CubeRig::PassOverPoll(std::uint64_t end) {
    // Most instructions are no poll loop's first: its high byte tells at once (in, lds).
    const std::uint8_t high = avr_->flash[avr_->pc + 1];
    if ((high & 0xF8) != 0xB0 && (high & 0xFE) != 0x90) return false;
    const std::optional<std::uint64_t> limit = PassOverLimit(*avr_, end);
    if (!limit) return false;
    const std::optional<PollLoop> loop =
        PollLoopAt(avr_->flash, static_cast<std::uint32_t>(avr_->flashend) + 1, avr_->pc);
    if (!loop) return false;
    // The byte reads as it stands: RAM, or an I/O register no part watches the reads of.
    if (loop->io ? avr_->io[AVR_DATA_TO_IO(loop->address)].r.c != nullptr
                 : loop->address <= avr_->ioend)
        return false;
    const std::uint8_t value = avr_->data[loop->address];
    if (!GoesRound(*loop, value, avr_->data[loop->other])) return false;
    // Only an event changes the byte, at its cycle: every round passed over ends before it.
    const auto round = static_cast<std::uint64_t>(loop->cycles);
    if (*limit <= avr_->cycle + round) return false;
    const std::uint64_t cycles = (*limit - avr_->cycle - 1) / round * round;
    avr_->data[loop->reg] = value;
    avr_->cycle += cycles;
    passedOver_ += cycles;
    return true;
}

void CubeRig::SendSerial(const std::vector<std::uint8_t>& bytes) {
    if (!serial_) serial_ = std::make_unique<SerialLine>(avr_);
    serial_->Send(bytes);
}

std::vector<std::uint8_t> CubeRig::TakeSerialOutput() {
    if (!serial_) serial_ = std::make_unique<SerialLine>(avr_);
    return serial_->Take();
}

std::uint64_t CubeRig::Cycle() const {
    return avr_->cycle;
}

}  // namespace ledcube::chip
