// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CubeProgram.h"

#include <charconv>
#include <cstdio>

#include "base/Language.h"
#include "firmware/Buttons.h"
#include "program/SimError.h"

namespace ledcube::program {

namespace {

// Hex digits of one layer of a cube of `size`: its N² bits.
int LayerDigits(int size) {
    return (size * size + 3) / 4;
}

std::string ButtonsWord(SwitchCombination buttons) {
    return buttons == SwitchCombination::Aucun ? "AUCUN" : CombinationName(buttons);
}

// The file's lines, without their ends.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

[[noreturn]] void Refuse(int line, const std::string& sentence) {
    throw SimError(Tr("Cube program", "line %1: %2").Arg(line).Arg(sentence));
}

// "S(BP1),": the sequence's combination.
bool ReadSequenceRow(std::string_view row, SwitchCombination& buttons) {
    for (const SwitchCombination combination : kCombinations)
        if (row == "S(" + ButtonsWord(combination) + "),") {
            buttons = combination;
            return true;
        }
    return false;
}

}  // namespace

CubeFrame ReadCubeFrameRow(std::string_view row, int size, int line) {
    const std::string expected =
        Tr("Cube program",
           "a row is S(BP1), S(BP2), S(BP3), S(AUCUN) or F(ms, then %1 layers of %2 hex digits)")
            .Arg(size)
            .Arg(LayerDigits(size));
    if (!row.starts_with("F(") || !row.ends_with("),")) Refuse(line, expected);
    std::vector<std::string_view> fields;
    for (std::string_view rest = row.substr(2, row.size() - 4);;) {
        const std::size_t comma = rest.find(", ");
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 2);
    }
    if (fields.size() != static_cast<std::size_t>(size) + 1) Refuse(line, expected);
    CubeFrame frame{CubeCells(size), 0};
    const std::string_view ms = fields[0];
    const auto [end, error] = std::from_chars(ms.data(), ms.data() + ms.size(), frame.ms);
    if (error != std::errc() || end != ms.data() + ms.size() || frame.ms < 0 ||
        frame.ms > kMostCubeFrameMs)
        Refuse(line, Tr("Cube program",
                        "a frame's duration is a whole number of ms from 0 to %1, not \"%2\"")
                         .Arg(kMostCubeFrameMs)
                         .Arg(ms));
    for (int z = 0; z < size; ++z) {
        const std::string_view field = fields[static_cast<std::size_t>(z) + 1];
        const std::string_view digits = field.starts_with("0x") ? field.substr(2) : "";
        std::uint64_t bits = 0;
        const auto [at, bad] =
            std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
        if (digits.size() != static_cast<std::size_t>(LayerDigits(size)) || bad != std::errc() ||
            at != digits.data() + digits.size())
            Refuse(line, expected);
        if (size * size < 64 && bits >> (size * size) != 0)
            Refuse(line, Tr("Cube program", "layer %1 has LEDs beyond the %2 of a layer")
                             .Arg(z + 1)
                             .Arg(size * size));
        frame.cells.SetLayer(z, bits);
    }
    return frame;
}

std::vector<CubeFrame> FramesUnder(const CubeProgram& program, SwitchCombination buttons) {
    std::vector<CubeFrame> frames;
    for (const CubeSequence& sequence : program.sequences)
        if (sequence.buttons == buttons)
            frames.insert(frames.end(), sequence.frames.begin(), sequence.frames.end());
    return frames;
}

std::string CubeProgramMark(int size) {
    const std::string n = std::to_string(size);
    return "/* ledcube " + n + "x" + n + "x" + n + " cube program";
}

std::optional<int> CubeProgramSize(std::string_view text) {
    for (int size = 4; size <= kMostCubeSize; ++size) {
        const std::string mark = CubeProgramMark(size);
        if (text.starts_with(mark) && text.substr(mark.size()).starts_with("\n")) return size;
    }
    return std::nullopt;
}

bool IsCubeProgram(std::string_view text) {
    return CubeProgramSize(text).has_value();
}

std::string CubeRowsText(const CubeProgram& program) {
    std::string text;
    for (const CubeSequence& sequence : program.sequences) {
        text += "S(" + ButtonsWord(sequence.buttons) + "),\n";
        for (const CubeFrame& frame : sequence.frames) {
            text += "F(" + std::to_string(frame.ms);
            for (int z = 0; z < program.size; ++z) {
                char layer[24];
                std::snprintf(layer, sizeof layer, ", 0x%0*llX", LayerDigits(program.size),
                              static_cast<unsigned long long>(frame.cells.Layer(z)));
                text += layer;
            }
            text += "),\n";
        }
    }
    return text;
}

CubeFileRead ReadCubeFile(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    CubeFileRead read;
    read.program.size = 0;
    for (int size = 4; size <= kMostCubeSize; ++size)
        if (!lines.empty() && lines[0] == CubeProgramMark(size)) read.program.size = size;
    if (read.program.size == 0)
        Refuse(1, Tr("Cube program", "a cube program begins with \"%1\"").Arg(CubeProgramMark(8)));
    std::size_t at = 1;
    for (; at < lines.size() && lines[at] != "*/"; ++at)
        read.wiring += std::string(lines[at]) + "\n";
    if (at == lines.size())
        Refuse(static_cast<int>(at), Tr("Cube program", "the wiring's comment is not closed"));
    while (at < lines.size() && lines[at] != kCubeTableOpen) ++at;
    if (at == lines.size())
        Refuse(static_cast<int>(at),
               Tr("Cube program", "there is no table of frames (%1)").Arg(kCubeTableOpen));
    CubeSequence* sequence = nullptr;
    for (++at; at < lines.size() && lines[at] != kCubeTableClose; ++at) {
        const int line = static_cast<int>(at) + 1;
        SwitchCombination buttons{};
        if (ReadSequenceRow(lines[at], buttons)) {
            sequence = &read.program.sequences.emplace_back(CubeSequence{buttons, {}});
            continue;
        }
        CubeFrame frame = ReadCubeFrameRow(lines[at], read.program.size, line);
        if (sequence == nullptr)
            Refuse(line, Tr("Cube program", "a frame comes before any sequence (S(AUCUN), ...)"));
        sequence->frames.push_back(std::move(frame));
    }
    if (at == lines.size())
        Refuse(static_cast<int>(at), Tr("Cube program", "the table of frames is not closed"));
    if (read.program.sequences.empty())
        Refuse(static_cast<int>(at) + 1, Tr("Cube program", "the table of frames is empty"));
    return read;
}

}  // namespace ledcube::program
