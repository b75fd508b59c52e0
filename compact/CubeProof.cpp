// SPDX-License-Identifier: GPL-3.0-or-later
#include "compact/CubeProof.h"

#include <algorithm>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "firmware/Buttons.h"
#include "program/SimError.h"

namespace ledcube::compact {

namespace {

// The share of a slot the checks allow.
constexpr double kSlotTolerance = 0.01;

// Frames with the same cells in a row taken as one, of one or more rounds.
struct Stretch {
    CubeCells cells;
    long passes;
};

void Append(std::vector<Stretch>& stretches, const CubeCells& cells, long passes) {
    if (passes <= 0) return;
    if (!stretches.empty() && stretches.back().cells == cells)
        stretches.back().passes += passes;
    else
        stretches.push_back({cells, passes});
}

std::string Ms(std::uint64_t cycles, unsigned frequency) {
    return Decimal(1000.0 * static_cast<double>(cycles) / frequency, 1);
}

// What is wrong with the run's passes: too long, unequal slots, or not blanked.
std::optional<std::string> PassDifference(const CubeRun& run, unsigned slotCycles) {
    const std::string buttons = CombinationName(run.buttons);
    for (std::size_t k = 0; k < run.passes.size(); ++k) {
        const chip::CubePass& pass = run.passes[k];
        const std::uint64_t length = k + 1 < run.passes.size()
                                         ? run.passes[k + 1].start - pass.start
                                         : pass.end - pass.start;
        if (1000.0 * static_cast<double>(length) / run.frequency > kLongestCubePassMs)
            return Tr("Cube proof", "under %1, a pass over the layers lasts %2 ms, more than %3 ms")
                .Arg(buttons)
                .Arg(Ms(length, run.frequency))
                .Arg(static_cast<int>(kLongestCubePassMs));
        if (pass.shortestSlot < slotCycles * (1 - kSlotTolerance) ||
            pass.longestSlot > slotCycles * (1 + kSlotTolerance))
            return Tr("Cube proof", "under %1, the layers' slots last %2 to %3 ms, not %4 ms each")
                .Arg(buttons)
                .Arg(Ms(pass.shortestSlot, run.frequency))
                .Arg(Ms(pass.longestSlot, run.frequency))
                .Arg(Ms(slotCycles, run.frequency));
        if (pass.mostGhost > slotCycles * kSlotTolerance)
            return Tr("Cube proof",
                      "under %1, a layer shows other LEDs than its own for %2 % of its slot (the "
                      "columns are not blanked while the layer changes)")
                .Arg(buttons)
                .Arg(Decimal(100.0 * static_cast<double>(pass.mostGhost) / slotCycles, 1));
    }
    return std::nullopt;
}

}  // namespace

CubeRun RunCube(const chip::Firmware& firmware, const chip::Chip& chip,
                const chip::CubeWiring& wiring, SwitchCombination buttons, double ms) {
    chip::CubeRig rig(firmware.hex, chip, wiring);
    rig.HoldButtons(buttons);
    CubeRun run{buttons, chip.clockHz, {}, ms};
    chip::CubePassDecoder decoder(wiring.size);
    const auto cycles = static_cast<std::uint64_t>(ms * chip.clockHz / 1000);
    for (const chip::LampChange& change : rig.Run(cycles))
        if (const std::optional<chip::CubePass> pass = decoder.Feed(change))
            run.passes.push_back(*pass);
    return run;
}

std::vector<SwitchCombination> HeldCombinations(const chip::CubeWiring& wiring) {
    if (wiring.buttons.empty()) return {SwitchCombination::Aucun};
    return {std::begin(kCombinations), std::end(kCombinations)};
}

long CubeRoundPasses(const program::CubeProgram& program, SwitchCombination buttons) {
    long passes = 0;
    for (const program::CubeFrame& frame : program::FramesUnder(program, buttons))
        passes += program::CubePasses(frame.ms);
    return passes;
}

std::vector<long> CubeRounds(const std::vector<chip::CubeShownFrame>& frames, long roundPasses) {
    std::vector<long> rounds;
    long passes = 0;
    for (const chip::CubeShownFrame& frame : frames) {
        rounds.push_back(roundPasses > 0 ? passes / roundPasses + 1 : 1);
        passes += frame.passes;
    }
    return rounds;
}

std::optional<std::string> CubeRunDifference(const CubeRun& run,
                                             const program::CubeProgram& program,
                                             unsigned slotCycles) {
    const std::vector<program::CubeFrame> frames = program::FramesUnder(program, run.buttons);
    std::vector<Stretch> shown;
    for (const chip::CubeShownFrame& frame : chip::CubeFrames(run.passes))
        Append(shown, frame.cells, frame.passes);
    // Enough rounds of the program's frames to cover the run.
    std::vector<Stretch> expected;
    const long round = CubeRoundPasses(program, run.buttons);
    for (long covered = 0; covered <= static_cast<long>(run.passes.size());) {
        if (round == 0) {
            Append(expected, CubeCells(program.size), static_cast<long>(run.passes.size()) + 1);
            break;
        }
        for (const program::CubeFrame& frame : frames)
            Append(expected, frame.cells, program::CubePasses(frame.ms));
        covered += round;
    }
    const std::string buttons = CombinationName(run.buttons);
    // The run must show a round and the frame it ends in.
    long shownPasses = 0;
    for (const Stretch& stretch : shown) shownPasses += stretch.passes;
    if (shownPasses <= round)
        return Tr("Cube proof",
                  "under %1, the cube shows %2 passes over its layers, not the %3 of "
                  "a round and more")
            .Arg(buttons)
            .Arg(shownPasses)
            .Arg(round);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const bool last = k + 1 == shown.size();
        if (k < expected.size() && shown[k].cells == expected[k].cells &&
            (shown[k].passes == expected[k].passes ||
             (last && shown[k].passes < expected[k].passes)))
            continue;
        return Tr("Cube proof",
                  "under %1, the cube shows %2 for %3 passes where the program has %4 "
                  "for %5 (shown frame %6)")
            .Arg(buttons)
            .Arg(CubeCellsText(shown[k].cells))
            .Arg(shown[k].passes)
            .Arg(k < expected.size() ? CubeCellsText(expected[k].cells) : std::string("nothing"))
            .Arg(k < expected.size() ? expected[k].passes : 0)
            .Arg(static_cast<long long>(k + 1));
    }
    return PassDifference(run, slotCycles);
}

double CubeProofMs(const program::CubeProgram& program, SwitchCombination buttons,
                   const chip::Chip& chip) {
    long longest = 0;
    for (const program::CubeFrame& frame : program::FramesUnder(program, buttons))
        longest = std::max<long>(longest, program::CubePasses(frame.ms));
    // A round and its longest frame more, and a pass to begin.
    return (CubeRoundPasses(program, buttons) + longest + 3) *
           chip::CubePassMs(chip.clockHz, program.size);
}

void ProveCubeBuild(const chip::Firmware& firmware, const chip::Chip& chip,
                    const chip::CubeWiring& wiring, const program::CubeProgram& program,
                    const CubeRun* known) {
    const unsigned slot = chip::CubeSlotCycles(chip.clockHz, program.size);
    // simavr's SPI sends a byte in a fixed 0.1 ms, whatever its clock (a chip
    // at SCK = f/2 takes 16 cycles): the chain and the rest of the slot's
    // work (some 500 cycles) must fit a slot on the simulated chip.
    constexpr double kSimulatedSpiByteMs = 0.1;
    const double slotMs = 1000.0 * slot / chip.clockHz;
    if (wiring.driver == chip::CubeDriver::Shift &&
        chip::ChainRegisters(wiring) * kSimulatedSpiByteMs + 500000.0 / chip.clockHz >= slotMs)
        throw program::SimError(
            Tr("Cube proof",
               "a chain of %1 registers takes %2 ms a slot to shift on the simulated chip (its SPI "
               "sends a byte in 0.1 ms), and a layer's slot at %3 is %4 ms: run the chip at 8 MHz "
               "or more (--clock 8000000)")
                .Arg(chip::ChainRegisters(wiring))
                .Arg(Decimal(chip::ChainRegisters(wiring) * kSimulatedSpiByteMs, 1))
                .Arg(chip::ClockText(chip.clockHz))
                .Arg(Decimal(slotMs, 2)));
    for (const SwitchCombination buttons : HeldCombinations(wiring)) {
        const double ms = CubeProofMs(program, buttons, chip);
        const bool reuse = known != nullptr && known->buttons == buttons && known->ms >= ms;
        const CubeRun run = reuse ? *known : RunCube(firmware, chip, wiring, buttons, ms);
        if (const std::optional<std::string> difference = CubeRunDifference(run, program, slot))
            throw program::SimError(Tr("Cube proof", "the build for the %1 fails its proof: %2")
                                        .Arg(chip.name)
                                        .Arg(*difference));
    }
}

}  // namespace ledcube::compact
