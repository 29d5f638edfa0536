#include "platform/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/file_types_by_name.h"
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

QString StartFolder() {
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists()) return lastFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

std::string AskSaveFileName(HWND owner, const SaveFileRequest& request) {
    EnsureSystemFont();
    KeepSettingsOffDisk();
    QWidget* ownerWidget = WindowWidget(owner);
    FileTypesByName fileTypes;
    QFileDialog dialog(ownerWidget ? ownerWidget->window() : nullptr,
                       QString::fromUtf8(request.caption ? request.caption : ""));
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    // The same dialog on every desktop, driven by the same keys.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&fileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);
    if (request.filter) dialog.setNameFilter(QString::fromUtf8(request.filter));
    if (request.defaultSuffix) dialog.setDefaultSuffix(QString::fromUtf8(request.defaultSuffix));
    dialog.setDirectory(StartFolder());
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (RunToolkitDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}
