// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Background.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ledcube::player {

namespace {

// Longer than any build or export takes: a process stuck past it is left.
constexpr std::chrono::seconds kLongestWait{120};

std::mutex runningMutex;
std::condition_variable runningEnded;
int running = 0;

// Called as the application object goes, before the program's statics do.
void WaitForBackground() {
    std::unique_lock lock(runningMutex);
    runningEnded.wait_for(lock, kLongestWait, [] { return running == 0; });
}

}  // namespace

void BackgroundStarted() {
    static const bool waited = [] {
        qAddPostRoutine(WaitForBackground);
        return true;
    }();
    (void)waited;
    std::lock_guard lock(runningMutex);
    ++running;
}

void BackgroundEnded() {
    std::lock_guard lock(runningMutex);
    --running;
    runningEnded.notify_all();
}

}  // namespace ledcube::player
