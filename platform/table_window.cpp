#include "platform/table_window.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/accessibility.h"
#include "platform/later_text.h"
#include "platform/owned_by_widget.h"
#include "platform/system_font.h"
#include "platform/toolkit_dialog.h"
#include "platform/window_handle.h"

namespace {

// How long a save waiting for its lists sleeps before the window takes its keys again.
constexpr std::chrono::milliseconds kSaveWait(5);

// The rows the caller gives, a cell at a time, so that a large table costs nothing until shown.
class CellModel : public QAbstractTableModel {
  public:
    CellModel(const TableWindowRequest& request, QObject* parent)
        : QAbstractTableModel(parent), request_(request) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(request_.rows);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(request_.columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        return QString::fromStdString(
            request_.cell(static_cast<std::size_t>(index.row()), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        return QString::fromStdString(request_.columns[static_cast<std::size_t>(section)]);
    }

  private:
    const TableWindowRequest& request_;
};

// A tab's title without its access key, as a screen reader names what it holds.
QString Plain(const std::string& title) {
    return QString::fromStdString(title).remove('&').remove(':');
}

QWidget* TablePage(const TableWindowRequest& request, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* model = new CellModel(request, page);
    auto* filter = new QSortFilterProxyModel(page);
    filter->setSourceModel(model);
    filter->setFilterKeyColumn(request.filterColumn);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto* label = new QLabel(QString::fromStdString(request.filterName), page);
    auto* field = new QLineEdit(page);
    field->setObjectName(QStringLiteral("Filter"));
    field->setAccessibleName(Plain(request.filterName));
    field->setClearButtonEnabled(true);
    label->setBuddy(field);
    QObject::connect(field, &QLineEdit::textChanged, filter,
                     &QSortFilterProxyModel::setFilterFixedString);

    auto* table = new QTableView(page);
    table->setObjectName(QStringLiteral("Table"));
    table->setAccessibleName(Plain(request.tableTitle));
    table->setModel(filter);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);  // Tab leaves the table for the next control
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Columns as wide as a few names and rows a line of text high; the rows need not all be
    // measured.
    const QFontMetrics metrics(table->font());
    table->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() * 3 / 2);
    for (int column = 0; column + 1 < model->columnCount({}); ++column)
        table->setColumnWidth(column, 14 * metrics.averageCharWidth());

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(field, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(table, 1);
    return page;
}

QPlainTextEdit* TextField(const TextPage& text, QWidget* parent) {
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QStringLiteral("Page"));
    field->setAccessibleName(Plain(text.title));
    field->setReadOnly(true);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    field->setTabChangesFocus(true);
    return field;
}

QWidget* TextTab(const TextPage& text, QWidget* parent) {
    QPlainTextEdit* field = TextField(text, parent);
    if (text.later)
        return LaterTextPage(field, QString::fromStdString(text.text), text.later, parent);
    field->setPlainText(QString::fromStdString(text.text));
    return field;
}

QWidget* PictureTab(const PicturePage& page, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("Picture"));
    area->setAccessibleName(Plain(page.title));
    area->setFocusPolicy(Qt::StrongFocus);
    const int scale = std::max(1, static_cast<int>(std::ceil(parent->devicePixelRatioF())));
    auto* picture = new QLabel(area);
    picture->setAccessibleName(Plain(page.title));
    picture->setPixmap(QPixmap::fromImage(page.paint(scale)));
    area->setWidget(picture);
    return area;
}

// True once the lists can be saved into `path`, false when the wait for them was cancelled.
bool WaitToSave(QDialog& window, const TableWindowRequest& request, const std::string& path) {
    const std::function<bool()>& ready = request.saveReady;
    if (!ready || ready()) return true;
    const std::string caption = "Saving " + path.substr(path.find_last_of('/') + 1);
    return RunInStepsOver(&window, caption.c_str(), request.saveWaitLabel.c_str(),
                          [&ready](double& done) {
                              done = -1;
                              if (ready()) return false;
                              std::this_thread::sleep_for(kSaveWait);
                              return !ready();
                          });
}

void Save(QDialog& window, const TableWindowRequest& request) {
    std::string path, reason;
    if (AskSaveFileNameOver(&window, request.saveAs, path, reason) && path.empty()) return;
    if (!path.empty() && !WaitToSave(window, request, path)) return;
    if (!path.empty() && request.save(path, reason)) return;
    const std::string message = path.empty()
                                    ? "The lists could not be saved:\n" + reason
                                    : "The lists could not be saved as " + path + ":\n" + reason;
    MessageBoxOver(&window, message.c_str(), request.saveAs.caption, MB_OK | MB_ICONSTOP);
}

// As large as the table's columns ask, within the screen.
QSize WindowSize(const QDialog& window) {
    QSize size = window.sizeHint().expandedTo({560, 420});
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

}  // namespace

void ShowTableWindow(HWND owner, const TableWindowRequest& request) {
    EnsureSystemFont();
    UsePlatformAccessibility();
    QWidget* ownerWidget = WindowWidget(owner);
    QDialog window(ownerWidget ? ownerWidget->window() : nullptr);
    window.setObjectName(QStringLiteral("TableWindow"));
    window.setWindowTitle(QString::fromStdString(request.caption));
    window.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);
    window.setSizeGripEnabled(false);

    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->setAccessibleName(QString::fromStdString(request.caption));
    tabs->addTab(TablePage(request, tabs), QString::fromStdString(request.tableTitle));
    for (const TextPage& page : request.pages)
        tabs->addTab(TextTab(page, tabs), QString::fromStdString(page.title));
    for (const PicturePage& page : request.pictures)
        tabs->addTab(PictureTab(page, tabs), QString::fromStdString(page.title));

    auto* buttons = new QDialogButtonBox(&window);
    auto* save =
        buttons->addButton(QString::fromStdString(request.saveLabel), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("Save"));
    auto* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    for (QAbstractButton* button : buttons->buttons())
        button->setIcon(QIcon());  // plain word buttons, like the message boxes'
    QObject::connect(save, &QPushButton::clicked, &window, [&] { Save(window, request); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    if (auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter")))
        filter->setFocus(Qt::OtherFocusReason);
    window.ensurePolished();
    window.resize(WindowSize(window));
    RunToolkitDialog(window);
}
