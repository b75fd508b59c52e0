// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextFile.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "base/Language.h"
#include "base/Sysutils.h"

namespace ledcube {

namespace fs = std::filesystem;

std::string ReadTextFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || fs::is_directory(file))
        throw Exception(Tr("Build", "cannot read %1").Arg(file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "ledcube-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw Exception(Tr("Build", "cannot make a scratch folder"));
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace ledcube
