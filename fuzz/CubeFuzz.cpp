// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts, as users edit files by hand, to the reader of a
// cube program of 4 to 8 a side: each gives its program or an error naming a
// line, never a crash or a hang, and what it reads is written back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "program/CubeProgram.h"
#include "program/SimError.h"

// The first byte's low bits put a file's head (the mark of a size from 4 to 8,
// a wiring's comment and the table's first line) before the rest, so that the
// fuzzer works on the rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int cube = 4 + data[0] % 5;
    const std::string head = (data[0] & 8) != 0
                                 ? ledcube::program::CubeProgramMark(cube) + "\nchip = uno\n*/\n" +
                                       std::string(ledcube::program::kCubeTableOpen) + "\n"
                                 : std::string();
    try {
        const ledcube::program::CubeFileRead read = ledcube::program::ReadCubeFile(head + body);
        // Its rows written into a file of their own read back as the same program.
        const std::string again = ledcube::program::CubeProgramMark(read.program.size) + "\n" +
                                  read.wiring + "*/\n" +
                                  std::string(ledcube::program::kCubeTableOpen) + "\n" +
                                  ledcube::program::CubeRowsText(read.program) +
                                  std::string(ledcube::program::kCubeTableClose) + "\n";
        if (!(ledcube::program::ReadCubeFile(again).program == read.program)) std::abort();
    } catch (const ledcube::program::SimError& error) {
        // Every refusal names a line.
        if (std::string(error.what()).find("line ") == std::string::npos) std::abort();
    }
    return 0;
}
