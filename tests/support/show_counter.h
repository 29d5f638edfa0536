#pragma once
// Counts the windows of one name that are shown while it exists.

#include <QObject>
#include <QString>

class ShowCounter final : public QObject {
  public:
    explicit ShowCounter(const QString& name);
    ~ShowCounter() override;
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString name_;
    int count_ = 0;
};
