#include "platform/save_file_dialog.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/accessibility.h"
#include "platform/file_types_by_name.h"
#include "platform/named_file_cells.h"
#include "platform/system_font.h"
#include "platform/toolkit_dialog.h"
#include "platform/window_handle.h"

namespace {

// Remembered for the run only, never written anywhere.
QString lastFolder;

// Qt's file dialog keeps its history and layout in the user's settings when it closes. The
// platform writes nothing but the files the user saves, so its settings lead to no folder.
void KeepSettingsOffDisk() {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
        QSettings::setPath(QSettings::IniFormat, scope, QStringLiteral("/dev/null"));
    }
}

// The dialog keeps about seven descriptors open while it shows (its threads' wake-ups, a watch
// on the folder, the file type and icon caches), and more where a desktop has more icon themes.
// The toolkit ends the process when one of them cannot be had, so they are counted first.
constexpr int kDialogDescriptors = 12;

bool DescriptorsLeft(int count, std::string& reason) {
    std::vector<int> held;
    int error = 0;
    while (static_cast<int>(held.size()) < count) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            break;
        }
        held.push_back(fd);
    }
    for (const int fd : held)
        close(fd);
    if (error == 0) return true;
    reason = std::string("the save dialog cannot open: ") + std::strerror(error);
    return false;
}

QString StartFolder() {
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists()) return lastFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

bool AskSaveFileName(HWND owner, const SaveFileRequest& request, std::string& path,
                     std::string& reason) {
    path.clear();
    if (!DescriptorsLeft(kDialogDescriptors, reason)) return false;
    EnsureSystemFont();
    UsePlatformAccessibility();
    KeepSettingsOffDisk();
    QWidget* ownerWidget = WindowWidget(owner);
    FileTypesByName fileTypes;
    QFileDialog dialog(ownerWidget ? ownerWidget->window() : nullptr,
                       QString::fromUtf8(request.caption ? request.caption : ""));
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    // The same dialog on every desktop, driven by the same keys.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The window frame resizes it; the grip in its corner would be a part screen readers find
    // without role or name.
    dialog.setSizeGripEnabled(false);
    dialog.setIconProvider(&fileTypes);
    dialog.setProxyModel(new NamedFileCells(&dialog));  // the dialog owns it
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);
    if (request.filter) dialog.setNameFilter(QString::fromUtf8(request.filter));
    if (request.defaultSuffix) dialog.setDefaultSuffix(QString::fromUtf8(request.defaultSuffix));
    dialog.setDirectory(StartFolder());
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (RunToolkitDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return true;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    path = chosen.toStdString();
    return true;
}
