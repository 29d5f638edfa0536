// A fixed 284 x 186 window with two push buttons, nothing else: what start-up costs with Qt
// Widgets alone.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal dialog"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(284, 186);
    window.move(118, 72);
    auto* first = new QPushButton(QStringLiteral("&Compatibility"), &window);
    first->setGeometry(156, 52, 100, 28);
    auto* second = new QPushButton(QStringLiteral("&About"), &window);
    second->setGeometry(170, 104, 72, 28);
    window.show();
    return application.exec();
}
