// The toolkit's own widgets, without the layer and its workarounds, for the canaries that listen
// to them on the accessibility bus (Canaries.py): two edit boxes, and a button whose click
// changes its description.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BareWidgets"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare widgets"));
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("1"));
    first->setAccessibleName(QStringLiteral("First"));
    auto* box = new QLineEdit(QStringLiteral("2345"));
    box->setAccessibleName(QStringLiteral("Box"));
    auto* button = new QPushButton(QStringLiteral("Describe"));
    QObject::connect(button, &QPushButton::clicked, button,
                     [button] { button->setAccessibleDescription(QStringLiteral("3 lines")); });
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    first->setFocus();
    return QApplication::exec();
}
