// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/Sysutils.h"

namespace ledcube::program {

// A reason why a file cannot be run, told to the user as it stands.
class SimError : public Exception {
  public:
    explicit SimError(const std::string& message) : Exception(message) {}
};

}  // namespace ledcube::program
