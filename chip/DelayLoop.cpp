// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/DelayLoop.h"

#include <algorithm>

namespace ledcube::chip {

namespace {

// The flags' places in the simulator's status array.
enum Flag { kC = 0, kZ, kN, kV, kS };

std::uint16_t WordAt(const std::uint8_t* flash, std::uint32_t at) {
    return static_cast<std::uint16_t>(flash[at] | flash[at + 1] << 8);
}

constexpr std::uint16_t kBrneBack = 0xF7F1;  // brne .-4: back to the instruction before it

}  // namespace

std::optional<DelayLoop> DelayLoopAt(const std::uint8_t* flash, std::uint32_t flashBytes,
                                     std::uint32_t pc) {
    if (pc + 4 > flashBytes) return std::nullopt;
    const std::uint16_t first = WordAt(flash, pc);
    const std::uint16_t second = WordAt(flash, pc + 2);
    // sbiw Rd, 1 (1001 0111 00dd 0001) with brne back to it.
    if ((first & 0xFFCF) == 0x9701 && second == kBrneBack)
        return DelayLoop{24 + 2 * ((first >> 4) & 3), 2, 4};
    // dec Rd (1001 010d dddd 1010) with brne back to it.
    if ((first & 0xFE0F) == 0x940A && second == kBrneBack)
        return DelayLoop{(first >> 4) & 31, 1, 3};
    return std::nullopt;
}

std::uint32_t IterationsToPass(const DelayLoop& loop, std::uint32_t counter,
                               std::uint64_t cyclesFree) {
    // A counter of 0 counts the whole range round.
    const std::uint64_t all = counter != 0 ? counter : 1ull << (8 * loop.width);
    if (cyclesFree == 0) return 0;
    const std::uint64_t fit = (cyclesFree - 1) / static_cast<std::uint64_t>(loop.cycles);
    return static_cast<std::uint32_t>(std::min(all - 1, fit));
}

LoopPass PassIterations(const DelayLoop& loop, std::uint32_t counter, std::uint32_t iterations,
                        const StatusFlags& flags) {
    const std::uint32_t mask = loop.width == 1 ? 0xFF : 0xFFFF;
    const std::uint32_t top = loop.width == 1 ? 0x80 : 0x8000;
    const std::uint32_t after = (counter - iterations) & mask;
    LoopPass pass{after, flags, static_cast<std::uint64_t>(iterations) * loop.cycles};
    if (iterations == 0) return pass;
    // The last count-down went from after + 1 to after, which is not zero.
    const std::uint32_t before = (after + 1) & mask;
    const bool n = (after & top) != 0;
    const bool v = (before & top) != 0 && !n;  // dec: 0x80 to 0x7F; sbiw: Rdh7 and not R15
    pass.flags[kZ] = 0;
    pass.flags[kN] = n;
    pass.flags[kV] = v;
    pass.flags[kS] = n != v;
    if (loop.width == 2) pass.flags[kC] = n && (before & top) == 0;
    return pass;
}

std::optional<PollLoop> PollLoopAt(const std::uint8_t* flash, std::uint32_t flashBytes,
                                   std::uint32_t pc) {
    if (pc + 8 > flashBytes) return std::nullopt;
    const std::uint16_t first = WordAt(flash, pc);
    const std::uint16_t second = WordAt(flash, pc + 2);
    const std::uint16_t third = WordAt(flash, pc + 4);
    // in Rd, A (1011 0AAd dddd AAAA); sbrs/sbrc Rd, b (1111 11sd dddd 0bbb); rjmp .-6.
    if ((first & 0xF800) == 0xB000 && (second & 0xFC08) == 0xFC00 && third == 0xCFFD) {
        const int reg = (first >> 4) & 31;
        if (((second >> 4) & 31) != reg) return std::nullopt;
        const auto address =
            static_cast<std::uint16_t>(0x20 + (((first >> 5) & 0x30) | (first & 0xF)));
        // sbrs (bit 9 set) skips the jump once the bit is set: it goes round while it is clear.
        return PollLoop{reg, address, true, 4, second & 7, (second & 0x0200) == 0, 0};
    }
    // lds Rd, k (1001 000d dddd 0000, k); cpse Rd, Rr (0001 00rd dddd rrrr); rjmp .-8.
    const std::uint16_t fourth = WordAt(flash, pc + 6);
    if ((first & 0xFE0F) == 0x9000 && (third & 0xFC00) == 0x1000 && fourth == 0xCFFC) {
        const int reg = (first >> 4) & 31;
        const int d = (third >> 4) & 31;
        const int r = (third & 0xF) | ((third >> 5) & 0x10);
        if ((d != reg && r != reg) || d == r) return std::nullopt;
        return PollLoop{reg, second, false, 5, 0, false, d == reg ? r : d};
    }
    return std::nullopt;
}

bool GoesRound(const PollLoop& loop, std::uint8_t value, std::uint8_t otherValue) {
    if (!loop.io) return value != otherValue;
    return (((value >> loop.bit) & 1) != 0) == loop.whileSet;
}

}  // namespace ledcube::chip
