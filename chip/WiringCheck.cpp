// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/WiringCheck.h"

#include <algorithm>
#include <vector>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "chip/WiringFile.h"
#include "firmware/Buttons.h"
#include "firmware/FirmwareText.h"

namespace ledcube::chip {

namespace {

CellState LayerWhole(int layer) {
    CellState cells;
    for (const int n : CellsOfLayer(layer)) cells.Set(n, true);
    return cells;
}

}  // namespace

std::string WiringTestProgram() {
    std::string text = ProgramHeader();
    for (int button = 1; button <= 3; ++button) {
        text += SwitchBlockOpen(static_cast<SwitchCombination>(button - 1));
        text += FrameBlock(kWiringTestStepMs, LayerWhole(button)) + SwitchBlockClose();
    }
    text += SwitchBlockOpen(SwitchCombination::Aucun);
    for (int n = 1; n <= kCellCount; ++n) {
        CellState alone;
        alone.Set(n, true);
        text += FrameBlock(kWiringTestStepMs, alone);
    }
    CellState all;
    for (int layer = 1; layer <= kLayerCount; ++layer) {
        text += FrameBlock(kWiringTestStepMs, LayerWhole(layer));
        for (const int n : CellsOfLayer(layer)) all.Set(n, true);
    }
    text += FrameBlock(kWiringTestStepMs, all) + SwitchBlockClose();
    return text + ProgramClose();
}

std::string LitDescription(const CellState& cells, const Chip& chip) {
    const PinWiring wiring = WiringOf(chip);
    std::vector<int> lit;
    for (int n = 1; n <= kCellCount; ++n)
        if (cells.Get(n)) lit.push_back(n);
    if (lit.empty()) return Tr("WiringTest", "nothing lit");
    if (lit.size() == static_cast<std::size_t>(kCellCount))
        return Tr("WiringTest", "the whole cube");
    for (int layer = 1; layer <= kLayerCount; ++layer)
        if (lit.size() == kCellsPerLayer && lit.front() == FirstCellOfLayer(layer) &&
            lit.back() == LastCellOfLayer(layer))
            return Tr("WiringTest", "layer %1 whole — %2")
                .Arg(layer)
                .Arg(PinName(chip, wiring.layers[static_cast<std::size_t>(layer - 1)]));
    if (lit.size() > 1)
        return Counted(static_cast<long long>(lit.size()), Tr("WiringTest", "%1 LED lit"),
                       Tr("WiringTest", "%1 LEDs lit"));
    const CellPlace place = PlaceOf(lit.front());
    const Text rows[] = {Tr("WiringTest", "back row"), Tr("WiringTest", "middle row"),
                         Tr("WiringTest", "front row")};
    const Text columns[] = {Tr("WiringTest", "left"), Tr("WiringTest", "centre"),
                            Tr("WiringTest", "right")};
    return Tr("WiringTest", "layer %1, %2, %3 — %4 with %5")
        .Arg(place.layer)
        .Arg(rows[place.row].Str())
        .Arg(columns[place.column].Str())
        .Arg(PinName(chip, wiring.leds[static_cast<std::size_t>(place.position - 1)]))
        .Arg(PinName(chip, wiring.layers[static_cast<std::size_t>(place.layer - 1)]));
}

program::CubeProgram CubeWiringTest(const Chip& chip, const CubeWiring& wiring) {
    constexpr int kMs = 500;
    constexpr int kCodeBytes = 2048;  // the firmware beside its table, with room to spare
    const int n = wiring.size;
    program::CubeProgram test{n, {{SwitchCombination::Aucun, {}}}};
    std::vector<program::CubeFrame>& frames = test.sequences.front().frames;
    const bool eachLed =
        (n * n * n + n + 5) * CubeRowBytes(n) + kCodeBytes <= std::min(chip.flashBytes, 65536);
    const auto add = [&](const auto& lit) {
        CubeCells cells(n);
        for (int z = 0; z < n; ++z)
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) cells.Set(x, y, z, lit(x, y, z));
        frames.push_back({cells, kMs});
    };
    for (int z = 0; z < (eachLed ? n : 1); ++z)
        for (int c = 0; c < n * n; ++c)
            add([&](int x, int y, int k) { return x + n * y == c && (!eachLed || k == z); });
    for (int z = 0; z < n; ++z) add([&](int, int, int k) { return k == z; });
    add([](int, int, int) { return true; });
    for (int b = 0; b < (wiring.buttons.empty() ? 0 : 3); ++b) {
        program::CubeSequence held{kCombinations[b], {}};
        CubeCells layer(n);
        layer.SetLayer(b, ~std::uint64_t{0} >> (64 - n * n));
        held.frames.push_back({layer, kMs});
        test.sequences.push_back(held);
    }
    return test;
}

}  // namespace ledcube::chip
