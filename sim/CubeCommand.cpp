// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/CubeCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/Language.h"
#include "base/TextFile.h"
#include "chip/Avrdude.h"
#include "chip/CubeFirmware.h"
#include "chip/Flashing.h"
#include "chip/WiringCheck.h"
#include "compact/CubeLive.h"
#include "effects/Effect.h"
#include "gif/AnimatedGif.h"
#include "kit/SaveText.h"
#include "program/SimError.h"
#include "sim/CubeLiveCommand.h"
#include "sim/EffectCommand.h"
#include "sim/Report.h"
#include "sim/Storyboard.h"

namespace ledcube::sim {

namespace {

using chip::CubeTarget;

// --chip's default wiring for a cube of `size`, or --wiring's cube wiring.
CubeTarget ChosenTarget(const SimOptions& options, int size, std::ostream& err) {
    if (options.wiring) {
        const std::filesystem::path path(*options.wiring);
        chip::CubeWiringRead read =
            chip::ReadCubeWiring(options.cubeWiring.value_or(""), path.filename().string(),
                                 options.chipGiven ? std::optional(options.chip) : std::nullopt);
        for (const std::string& warning : read.warnings)
            err << WithSubject("ledcube-sim", warning) << "\n";
        if (read.wiring.size != size)
            throw program::SimError(Tr("ledcube-sim", "%1 wires a cube of %2 a side, not %3")
                                        .Arg(path.filename().string())
                                        .Arg(read.wiring.size)
                                        .Arg(size));
        if (options.clockGiven) read.chip = chip::WithClock(read.chip, options.chip.clockHz);
        return {read.chip, read.wiring};
    }
    const chip::Chip chip = options.chipGiven ? options.chip : chip::kUno;
    const std::optional<chip::CubeWiring> wiring = chip::DefaultCubeWiring(chip, size);
    if (!wiring)
        throw program::SimError(
            Tr("ledcube-sim",
               "the %1 has no wiring for a cube of %2 a side: give one with --wiring")
                .Arg(chip.name)
                .Arg(size));
    return {chip, *wiring};
}

std::string CubeName(int size) {
    return Tr("ledcube-sim", "%1×%1×%1").Arg(size);
}

// How many frames of this size the chip holds beside the build's code (the
// table read within the first 64 KB of flash).
int FramesHeld(const chip::Firmware& firmware, const program::CubeProgram& program) {
    const int row = chip::CubeRowBytes(program.size);
    const int code = firmware.sizes.flash - chip::CubeTableRows(program) * row;
    const int room = std::min(firmware.sizes.chip.flashBytes, 65536) - code;
    return std::max(0, std::min(room / row, chip::CubeTableRowsHeld(program.size)) -
                           static_cast<int>(program.sequences.size()));
}

// The sequences that could never play on a wiring without buttons.
void WarnUnheld(const program::CubeProgram& program, const chip::CubeWiring& wiring,
                const std::string& file, std::ostream& err) {
    if (!wiring.buttons.empty()) return;
    for (const program::CubeSequence& sequence : program.sequences)
        if (sequence.buttons != SwitchCombination::Aucun && !sequence.frames.empty())
            err << WithSubject("ledcube-sim",
                               WithSubject(file, Tr("ledcube-sim",
                                                    "the wiring has no buttons, so the %1 "
                                                    "sequence never plays: only Aucun does")
                                                     .Arg(CombinationName(sequence.buttons))))
                << "\n";
}

double RunMs(const SimOptions& options, SwitchCombination held, const program::CubeProgram& program,
             const chip::Chip& chip) {
    if (options.ms) return *options.ms;
    const long round = compact::CubeRoundPasses(program, held);
    return std::clamp(3 * round * chip::CubePassMs(chip.clockHz, program.size) + 1, 100.0,
                      120000.0);
}

void WriteHex(const SimOptions& options, const chip::Firmware& firmware, const chip::Chip& chip,
              std::ostream& out) {
    std::error_code error;
    std::filesystem::copy_file(firmware.hex, *options.hex,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw program::SimError(
            Tr("ledcube-sim", "cannot write %1: %2").Arg(*options.hex).Arg(error.message()));
    if (!options.flash)
        out << Tr("ledcube-sim", "wrote %1; to put it into the chip:").Arg(*options.hex).Str()
            << "\n  " << chip::AvrdudeCommand(*options.hex, chip, options.programmer, options.port)
            << "\n";
}

// The storyboard (--png) and the animated GIF (--gif, one round unless --ms says) of a run.
void WritePictures(const SimOptions& options, const compact::CubeRun& run, long roundPasses,
                   const std::string& name, const chip::Chip& chip, const std::string& sizes) {
    const std::vector<chip::CubeShownFrame> frames = chip::CubeFrames(run.passes);
    const std::vector<long> rounds = compact::CubeRounds(frames, roundPasses);
    const auto ms = [&](std::uint64_t cycles) {
        return 1000.0 * static_cast<double>(cycles) / run.frequency;
    };
    if (options.png) {
        std::vector<StoryboardFrame> tiles;
        for (const chip::CubeShownFrame& frame : frames)
            tiles.push_back({ms(frame.cycles), frame.passes, false, frame.cells});
        WriteStoryboardOf(tiles, rounds,
                          Tr("ledcube-sim", "%1, buttons %2; %3")
                              .Arg(name)
                              .Arg(CombinationName(options.buttons))
                              .Arg(sizes),
                          *options.png);
    }
    if (options.gif) {
        std::vector<gif::AnimationPicture> pictures;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (options.ms || rounds[i] == 1)
                pictures.push_back({ms(frames[i].start), ms(frames[i].cycles), frames[i].cells});
        gif::WriteAnimation(pictures, gif::GifTitle(name, options.buttons, chip), options.size,
                            *options.gif);
    }
}

// The chip and wiring a cube program is built for: those its first lines
// name, or --chip's default or --wiring's (`rebuilt`: not the file's).
std::pair<CubeTarget, bool> TargetOf(const SimOptions& options, const program::CubeFileRead& read,
                                     const std::string& name, std::ostream& err) {
    chip::CubeWiringRead named =
        chip::ReadCubeWiring(read.wiring, name, std::nullopt, read.wiringLine);
    const bool rebuilt = options.wiring.has_value() ||
                         (options.chipGiven && std::string_view(options.chip.id) != named.chip.id);
    if (options.clockGiven) named.chip = chip::WithClock(named.chip, options.chip.clockHz);
    return {rebuilt ? ChosenTarget(options, read.program.size, err)
                    : CubeTarget{named.chip, named.wiring},
            rebuilt};
}

}  // namespace

std::string CubeReport(const compact::CubeRun& run, long roundPasses) {
    const std::vector<chip::CubeShownFrame> frames = chip::CubeFrames(run.passes);
    const std::vector<long> rounds = compact::CubeRounds(frames, roundPasses);
    std::vector<ReportRow> rows;
    for (std::size_t i = 0; i < frames.size(); ++i)
        rows.push_back({1000.0 * static_cast<double>(frames[i].start) / run.frequency,
                        frames[i].passes,
                        1000.0 * static_cast<double>(frames[i].cycles) / run.frequency,
                        frames[i].cells.Dark() ? std::string() : CubeCellsText(frames[i].cells),
                        false, rounds[i]});
    return ReportOf(rows, Tr("ledcube-sim",
                             "  start ms  passes  duration ms  cells (layer:rows from the back)"));
}

int CubeEffectStage(const SimOptions& options, std::ostream& out, std::ostream& err) {
    try {
        const auto [effect, values, ms, count] = ChooseEffect(options);
        if (ms < 0 || ms > program::kMostCubeFrameMs)
            throw program::SimError(Tr("ledcube-sim", "--ms takes a frame's ms, from 0 to %1")
                                        .Arg(program::kMostCubeFrameMs));
        const CubeTarget target = ChosenTarget(options, *options.cube, err);
        program::CubeProgram program{*options.cube, {{SwitchCombination::Aucun, {}}}};
        for (const CubeCells& cells : effects::RunCubeEffect(effect, values, count, *options.cube))
            program.sequences.front().frames.push_back({cells, ms});
        const std::string text = chip::CubeProgramText(program, target.chip, target.wiring);
        SaveProgram(options, text);
        out << Tr("ledcube-sim",
                  "wrote %1: %2 of %3 ms, the effect %4, for an LED cube of %5 on the %6")
                   .Arg(*options.save)
                   .Arg(FramesCounted(
                       static_cast<long long>(program.sequences.front().frames.size())))
                   .Arg(ms)
                   .Arg(effect.name)
                   .Arg(CubeName(program.size))
                   .Arg(target.chip.name)
                   .Str()
            << "\n";
        return 0;
    } catch (const Exception& error) {
        err << WithSubject("ledcube-sim", error.what()) << "\n";
        return 1;
    }
}

int CubeWiringTestStage(const SimOptions& options, std::ostream& out, std::ostream& err) {
    const CubeTarget target = ChosenTarget(options, *options.cube, err);
    SimOptions test = options;
    test.file = "wiring-test.c";
    return CubeProgramStage(test,
                            chip::CubeProgramText(chip::CubeWiringTest(target.chip, target.wiring),
                                                  target.chip, target.wiring),
                            out, err);
}

int CubeProgramStage(const SimOptions& options, const std::string& text, std::ostream& out,
                     std::ostream& err) {
    const std::string name = std::filesystem::path(options.file).filename().string();
    if (options.compact)
        throw program::SimError(
            Tr("ledcube-sim", "%1 is for 3×3×3 programs; a cube of 4 or more a side has no %1 yet")
                .Arg("--compact"));
    const program::CubeFileRead read = program::ReadCubeFile(text);
    const program::CubeProgram& program = read.program;
    const auto [target, rebuilt] = TargetOf(options, read, name, err);
    WarnUnheld(program, target.wiring, options.file, err);
    // A cube wired without buttons plays as with none held, whatever --buttons says.
    const SwitchCombination held =
        target.wiring.buttons.empty() ? SwitchCombination::Aucun : options.buttons;
    if (options.live)
        if (const std::optional<std::string> problem =
                compact::CubeLiveProblem(target.chip, target.wiring))
            throw program::SimError(*problem);
    const std::string source = rebuilt || options.clockGiven
                                   ? chip::CubeProgramText(program, target.chip, target.wiring)
                                   : text;
    chip::CheckCubeTable(program);
    const ScratchFolder scratch;
    const chip::Firmware firmware = chip::CompileFirmware(source, name, scratch, target.chip);
    if (options.verbose) err << firmware.compilerLog;
    out << Tr("ledcube-sim", "sizes: %1; the chip holds %3 frames of %2")
               .Arg(chip::SizesLine(firmware.sizes))
               .Arg(CubeName(program.size))
               .Arg(Number(FramesHeld(firmware, program)))
               .Str()
        << "\n";
    if (!firmware.sizes.Fits()) throw program::SimError(chip::NotFittingMessage(firmware.sizes));
    // The report's run, made first, stands for the proof's under its buttons.
    const std::optional<compact::CubeRun> run =
        options.live ? std::nullopt
                     : std::optional(compact::RunCube(firmware, target.chip, target.wiring, held,
                                                      RunMs(options, held, program, target.chip)));
    compact::ProveCubeBuild(firmware, target.chip, target.wiring, program, run ? &*run : nullptr);
    out << Tr("ledcube-sim",
              "proven on the simulated %1 (%2): every frame under every button held, %3 passes a "
              "second, the columns blanked while the layers change")
               .Arg(target.chip.name)
               .Arg(chip::CubeWiringSummary(target.chip, target.wiring))
               .Arg(Decimal(1000.0 / chip::CubePassMs(target.chip.clockHz, program.size), 0))
               .Str()
        << "\n";
    if (options.live)
        return CubeLiveStage(options, firmware, target.chip, target.wiring,
                             RunMs(options, held, program, target.chip), out, err);
    out << CubeReport(*run, compact::CubeRoundPasses(program, held));
    WritePictures(options, *run, compact::CubeRoundPasses(program, held), name, target.chip,
                  chip::SizesLine(firmware.sizes));
    if (options.hex) WriteHex(options, firmware, target.chip, out);
    if (!options.flash) return 0;
    const chip::FlashRun flashed =
        chip::FlashChip(firmware.hex, target.chip, options.programmer, options.port);
    if (options.verbose) err << flashed.log;
    (flashed.outcome.flashed ? out : err) << flashed.outcome.sentence << "\n";
    return flashed.outcome.flashed ? 0 : 1;
}

}  // namespace ledcube::sim
