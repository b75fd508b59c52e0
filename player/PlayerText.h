// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ledcube::player {

// A path with the home folder written "~": "~/D/demo.c".
QString HomeRelative(const QString& path);

// The folder itself when it exists, else its nearest ancestor that does.
QString NearestExistingFolder(const QString& folder);

// "cube.c: what happened", as the language writes it.
QString Subject(const QString& name, const QString& text);

}  // namespace ledcube::player
