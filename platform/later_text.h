#pragma once
// A page of text worked out elsewhere while its window is open: until the text is ready it says
// what is being done over a busy bar named for it, and a text of a million lines is then put in
// a few thousand lines a turn of the event loop, so that the window keeps answering.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPlainTextEdit;
class QWidget;

// Shows `meanwhile` ("Pairing everyone off...") until `later`, asked for now and every moment
// after, gives the text (UTF-8); then shows `field` once it holds the whole text.
QWidget* LaterTextPage(QPlainTextEdit* field, const QString& meanwhile,
                       std::function<std::optional<std::string>()> later, QWidget* parent);
