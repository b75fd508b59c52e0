// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ledcube {

// In a child between fork and exec: asks the kernel to kill it when the
// thread that forked it ends, however that process ends (SIGTERM, SIGKILL, a
// crash), and ends it at once when `parent` already went before it asked.
// Only async-signal-safe calls.
void DieWithParent(pid_t parent) noexcept;

// Runs a program in `folder` with its messages (stdout and stderr) going to
// `log`, tied to this process, and waits for it; returns its exit status, or
// 128 plus the signal that ended it. Raises Exception when it cannot be started.
int RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
            const std::filesystem::path& log);

}  // namespace ledcube
