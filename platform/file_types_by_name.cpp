/*
 * The file's extension alone decides its type, and the icon and the description both follow from
 * that type.
 */
#include "platform/file_types_by_name.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

namespace {

QMimeType TypeByName(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon FileTypesByName::icon(const QFileInfo& info) const {
    // Folders and other entries that are not files keep Qt's own answer.
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QMimeType mime = TypeByName(info);
    const QIcon plain = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // Tries the type's own icon, then its generic one, then the style's plain file icon.
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), plain));
}

QString FileTypesByName::type(const QFileInfo& info) const {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = TypeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
