// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/ChildProcess.h"

#include <unistd.h>

#include <QProcess>

namespace ledcube::chip {

void TieToThisProcess(QProcess& process) {
    process.setChildProcessModifier([parent = ::getpid()] { DieWithParent(parent); });
}

}  // namespace ledcube::chip
