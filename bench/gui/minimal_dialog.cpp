// A fixed 284 x 186 window with two push buttons, nothing else: what start-up costs with Qt
// Widgets alone. Like the program, it ends after its first paint when
// PAIRLORE_EXIT_AFTER_FIRST_PAINT is set.

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstPaintExit final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !armed_) {
            armed_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

  private:
    bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("PAIRLORE_EXIT_AFTER_FIRST_PAINT")) {
        application.installEventFilter(new FirstPaintExit(&application));
    }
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
