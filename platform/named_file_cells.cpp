#include "platform/named_file_cells.h"

QVariant NamedFileCells::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole) return QIdentityProxyModel::data(index, role);
    const QString shown = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
    if (!shown.trimmed().isEmpty()) return shown;
    // A screen reader says the column's name with the cell, as in "Size: none".
    return QStringLiteral("none");
}
