#pragma once
// The save dialog's file list as screen readers hear it: every cell has a name, also the ones
// that show nothing, such as a folder's size.

#include <QIdentityProxyModel>

class NamedFileCells : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
