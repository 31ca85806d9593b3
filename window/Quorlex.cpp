#include "forms/Application.h"
#include "window/Unit1.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    forms::TApplication Application(argc, argv);
    Application.SetTitle("Quorlex");
    QGuiApplication::setDesktopFileName(QStringLiteral("quorlex"));
    Application.CreateForm(Form1);
    return Application.Run();
}
