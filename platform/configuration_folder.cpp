#include "platform/configuration_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

bool IsAbsoluteVariable(const char* name) {
    return qgetenv(name).startsWith('/');
}

}  // namespace

// The toolkit takes a relative XDG_CONFIG_HOME as it stands, and the root folder for a missing
// home; the rules ignore the first, and without a home there is no folder to keep files in.
std::string ConfigurationFolder() {
    if (!IsAbsoluteVariable("XDG_CONFIG_HOME") && !IsAbsoluteVariable("HOME")) return {};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir::isAbsolutePath(folder)) folder = QDir::homePath() + QStringLiteral("/.config");
    return QFile::encodeName(folder).toStdString();
}
