#pragma once
// A window of lists: a table to browse with a field that filters it, and pages of text beside
// it, each on a tab of its own, with a Save button for the lists and Close. A save that fails
// says why in a message box.

#include <QImage>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_file_dialog.h"
#include "platform/windows_types.h"

struct TextPage {
    std::string title;  // the tab's, with its access key: "&Pairs"
    std::string text;   // UTF-8, a line each; with `later`, what the page says meanwhile
    // A text worked out elsewhere while the window is open: asked for every moment, nothing
    // until it is ready. Meanwhile the page shows `text` over a busy bar named for it.
    std::function<std::optional<std::string>()> later;
};

// A picture on a tab of its own, painted for the window's scale (device pixels per pixel),
// which scrolls where it is larger than the tab and takes the arrow and page keys for it.
struct PicturePage {
    std::string title;  // the tab's, with its access key: "Pi&cture"
    std::function<QImage(int scale)> paint;
};

struct TableWindowRequest {
    std::string caption;
    std::string tableTitle;  // the table's tab, with its access key, and the table's name
    std::vector<std::string> columns;
    std::size_t rows = 0;
    std::function<std::string(std::size_t row, int column)> cell;  // UTF-8
    int filterColumn = 0;    // the filter field finds the rows whose cell here holds its text
    std::string filterName;  // the field's label, with its access key: "&Find name:"
    std::vector<TextPage> pages;
    std::vector<PicturePage> pictures;  // after the pages
    std::string saveLabel;              // "&Save as CSV..."
    SaveFileRequest saveAs;             // what the save dialog asks
    // Writes the lists into the file chosen; false, with the reason, when it could not.
    std::function<bool(const std::string& path, std::string& reason)> save;
    // When given, whether the lists can be saved yet. A save asked for before then waits for
    // them once the file is chosen, with a progress window captioned "Saving " and the file's
    // name, saying `saveWaitLabel`, whose Cancel saves nothing.
    std::function<bool()> saveReady;
    std::string saveWaitLabel;
};

// A modal window owned by `owner`, which Esc, Close and the close box end. The filter field
// has the focus; the table takes the keys for moving from row to row and cell to cell, and
// Ctrl+Tab goes from tab to tab. It fits the screen and can be resized, the table growing with
// it.
void ShowTableWindow(HWND owner, const TableWindowRequest& request);
