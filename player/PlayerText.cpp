// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerText.h"

#include <QDir>
#include <QFileInfo>

#include "base/Language.h"

namespace ledcube::player {

QString HomeRelative(const QString& path) {
    const QString home = QDir::homePath();
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

QString NearestExistingFolder(const QString& folder) {
    QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(at).isDir()) {
        const QString up = QFileInfo(at).absolutePath();
        if (up == at) break;
        at = up;
    }
    return at;
}

QString Subject(const QString& name, const QString& text) {
    return QString::fromStdString(WithSubject(name.toStdString(), text.toStdString()));
}

}  // namespace ledcube::player
