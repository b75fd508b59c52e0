// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/IntelHex.h"

#include "program/SimError.h"

extern "C" {
#include <simavr/sim_hex.h>
}

namespace ledcube::chip {

std::vector<HexChunk> ReadIntelHex(const std::filesystem::path& hex) {
    ihex_chunk_p chunks = nullptr;
    const int count = read_ihex_chunks(hex.c_str(), &chunks);
    if (count < 0) throw program::SimError("cannot read the HEX " + hex.string());
    std::vector<HexChunk> result;
    for (int i = 0; i < count; ++i)
        result.push_back(
            {chunks[i].baseaddr,
             std::vector<std::uint8_t>(chunks[i].data, chunks[i].data + chunks[i].size)});
    free_ihex_chunks(chunks);
    return result;
}

}  // namespace ledcube::chip
