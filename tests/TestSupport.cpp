// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <spawn.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace ledcube::test {

CellState CellsOn(std::initializer_list<int> lit) {
    CellState cells;
    for (int n : lit) cells.Set(n, true);
    return cells;
}

std::string TestName(std::string description) {
    for (char& c : description)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return description;
}

AvrdudeSpy::AvrdudeSpy(const std::filesystem::path& folder)
    : script_(folder / "avrdude-spy"), pidFile_(folder / "avrdude.pid") {
    // SIGPIPE ignored: avrdude then lives on when its messages have nowhere to
    // go, as when it retries on a port that went away without a word.
    std::ofstream(script_) << "#!/bin/sh\ntrap '' PIPE\necho $$ > '" << pidFile_.string()
                           << ".new' && mv '" << pidFile_.string() << ".new' '" << pidFile_.string()
                           << "'\nexec avrdude \"$@\"\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
}

std::optional<pid_t> AvrdudeSpy::Started(double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pid_t pid = 0;
        if (std::ifstream(pidFile_) >> pid) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

pid_t StartDisabledTest(const std::string& test, const std::vector<std::string>& settings,
                        int output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (output >= 0) posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    std::vector<std::string> all;
    for (char** variable = environ; *variable != nullptr; ++variable) all.emplace_back(*variable);
    all.insert(all.end(), settings.begin(), settings.end());
    std::vector<char*> env;
    for (std::string& setting : all) env.push_back(setting.data());
    env.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawn(&child, self.c_str(), &files, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? child : -1;
}

bool ProcessEnds(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // Its state, the letter after the name in parentheses; none once it is reaped.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && line.compare(close, 3, ") Z") == 0) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace ledcube::test
