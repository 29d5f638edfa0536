#pragma once
// How the save dialog tells what kind of file each one is, and which icon it shows.

#include <QFileIconProvider>

// By its name alone. Qt's own look reads a file's first bytes, and some files (in /proc, or
// devices) never answer a read, which would leave the dialog stuck on them.
class FileTypesByName final : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
