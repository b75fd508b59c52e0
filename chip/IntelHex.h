// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ledcube::chip {

// One run of bytes of an Intel HEX at its address.
struct HexChunk {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
};

// Reads an Intel HEX file (with simavr's reader): its runs of bytes at their
// addresses. Raises SimError when the file cannot be read or is not a HEX.
std::vector<HexChunk> ReadIntelHex(const std::filesystem::path& hex);

}  // namespace ledcube::chip
