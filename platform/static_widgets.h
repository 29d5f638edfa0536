#pragma once
// The static controls that are pictures rather than text: an icon and a black frame.

#include <QImage>
#include <QWidget>

#include "platform/resources.h"

// The icon's 32 x 32 picture at the control's top-left corner.
class IconWidget final : public QWidget {
  public:
    IconWidget(const IconImage& icon, QWidget* parent);
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

// A one-pixel black outline along the control's edges; what lies inside shows through.
class FrameWidget final : public QWidget {
  public:
    explicit FrameWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

QImage IconPicture(const IconImage& icon);
