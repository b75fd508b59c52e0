// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "model/CellModel.h"

namespace ledcube::test {

// A sanitizer's build runs several times slower: tests of real-time precision
// check what they show, not how fast.
#ifdef LEDCUBE_INSTRUMENTED
inline constexpr bool kInstrumentedBuild = true;
#else
inline constexpr bool kInstrumentedBuild = false;
#endif

// A frame with exactly the given cells lit.
CellState CellsOn(std::initializer_list<int> lit);

// A case description turned into a test name: letters and digits kept, the rest '_'.
std::string TestName(std::string description);

// An avrdude that says its process id: a script in `folder` that writes it
// to a file, then becomes the real avrdude (keeping the id), deaf to SIGPIPE.
class AvrdudeSpy {
  public:
    explicit AvrdudeSpy(const std::filesystem::path& folder);
    // The script, for the AVRDUDE variable.
    const std::filesystem::path& Program() const { return script_; }
    // avrdude's process id once it has started, waiting at most `seconds`.
    std::optional<pid_t> Started(double seconds) const;

  private:
    std::filesystem::path script_;
    std::filesystem::path pidFile_;
};

// Starts this test program again in a process of its own, running the one
// (disabled) test named, with `settings` ("NAME=VALUE") added to the
// environment and its standard output on `output` when that is not -1.
pid_t StartDisabledTest(const std::string& test, const std::vector<std::string>& settings,
                        int output = -1);

// Whether the process has ended (or is a zombie nobody reaped) within `seconds`.
bool ProcessEnds(pid_t pid, double seconds);

}  // namespace ledcube::test
