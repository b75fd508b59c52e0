// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/CubeBuild.h"

#include <algorithm>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "program/SimError.h"

namespace ledcube::pipeline {

chip::Firmware CompileCube(const CubeSource& source, const ScratchFolder& scratch) {
    chip::CheckCubeTable(source.program);
    chip::Firmware firmware =
        chip::CompileFirmware(source.text, source.fileName, scratch, source.target.chip);
    if (!firmware.sizes.Fits()) throw program::SimError(chip::NotFittingMessage(firmware.sizes));
    return firmware;
}

CubeBuilt BuildCube(const CubeSource& source, std::optional<CubeRunWanted> run) {
    const chip::Chip& chip = source.target.chip;
    CubeBuilt cube;
    BuiltProgram& built = cube.built;
    built.folders.push_back(std::make_shared<const ScratchFolder>());
    built.firmware = CompileCube(source, *built.folders.back());
    built.compilerLog = built.firmware.compilerLog;
    built.unrolled = built.firmware.sizes;
    // A cube wired without buttons plays as with none held.
    if (run && source.target.wiring.buttons.empty()) run->buttons = SwitchCombination::Aucun;
    if (run)
        cube.run = compact::RunCube(
            built.firmware, chip, source.target.wiring, run->buttons,
            std::max(run->ms, compact::CubeProofMs(source.program, run->buttons, chip)));
    compact::ProveCubeBuild(built.firmware, chip, source.target.wiring, source.program,
                            cube.run ? &*cube.run : nullptr);
    return cube;
}

BuildOutcome TryBuildCube(const CubeSource& source) {
    try {
        return {std::make_shared<const BuiltProgram>(BuildCube(source).built), {}};
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
}

std::vector<chip::CubeShownFrame> CubeRoundShown(const CubeSource& source,
                                                 SwitchCombination buttons) {
    if (source.target.wiring.buttons.empty()) buttons = SwitchCombination::Aucun;
    const long round = compact::CubeRoundPasses(source.program, buttons);
    if (round == 0)
        throw program::SimError(
            Tr("Build", "no frame plays under %1").Arg(CombinationName(buttons)));
    const CubeBuilt cube = BuildCube(source, CubeRunWanted{buttons, 0});
    // The round's frames; its last may run on into the next round with the
    // same cells (a sequence of one frame does), which is cut at the round's end.
    std::vector<chip::CubeShownFrame> first;
    long passes = 0;
    for (chip::CubeShownFrame frame : chip::CubeFrames(cube.run->passes)) {
        if (passes >= round) break;
        if (passes + frame.passes > round) {
            const long kept = round - passes;
            frame.cycles = frame.cycles * static_cast<std::uint64_t>(kept) /
                           static_cast<std::uint64_t>(frame.passes);
            frame.passes = static_cast<int>(kept);
        }
        passes += frame.passes;
        first.push_back(frame);
    }
    return first;
}

}  // namespace ledcube::pipeline
