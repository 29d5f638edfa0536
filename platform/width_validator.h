#pragma once
// Keeps an edit's text within what its visible width shows, for edits that do not scroll.

#include <QValidator>

class QLineEdit;

class WidthValidator final : public QValidator {
  public:
    explicit WidthValidator(QLineEdit& edit);
    State validate(QString& input, int& pos) const override;

  private:
    QLineEdit& edit_;
};

// The width in pixels that the edit shows its text in, the caret included.
int VisibleTextWidth(const QLineEdit& edit);
