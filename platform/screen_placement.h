#pragma once
// Keeping top-level windows on the screen: a window placed by its template, from its owner's
// corner, can reach past the screen's edge when the screen is small or the desktop scaled.

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window whose frame is `frame` goes so that all of it lies in `area`: moved as little
// as it takes, and its top-left corner kept in `area` when it is larger than that.
QRect PlacedInside(const QRect& frame, const QRect& area);

// The window manager's frame around a shown window, or none while it has none.
QMargins WindowFrame(const QWidget& window);
// The frame `window` has or, until the window manager has framed it, its owner's if given.
QMargins ExpectedFrame(const QWidget& window, const QWidget* owner);
// The free area of the screen `window` stands on; empty without a screen.
QRect FreeAreaAround(const QWidget& window);

// Moves the top-level `window`, frame included, inside the free area of the screen it stands
// on, its frame the one ExpectedFrame gives.
void KeepInsideScreen(QWidget& window, const QWidget* owner = nullptr);

// Keeps the shown top-level `window` inside the screen, now and again once the window manager
// has framed it.
void KeepShownWindowInsideScreen(QWidget& window);
