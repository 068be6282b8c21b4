#include "app/KenoProgram.h"

#include <QApplication>
#include <QMainWindow>

int KenoProgram::Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.show();
    app.exec();
    return 0;
}
