// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ChildProcess.h"

class QProcess;

namespace ledcube::chip {

// Makes a process not yet started die with this one (through DieWithParent).
// Start it from a thread that outlives it: the main thread, or the one that
// waits for it.
void TieToThisProcess(QProcess& process);

}  // namespace ledcube::chip
