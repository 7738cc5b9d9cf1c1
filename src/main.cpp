#include "Pikto1.h"
#include "help1.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    platform::disableDpiScaling();
    QApplication app(argc, argv);
    platform::pinDefaultFontToPixels(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pikto.ico")));

    TPikto pikto;
    THelp help;
    pikto.showMaximized();
    return QApplication::exec();
}
