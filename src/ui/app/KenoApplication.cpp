#include "app/KenoApplication.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"

#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <exception>

namespace {
DialogService* g_errorDialogs = nullptr;
}

KenoApplication::KenoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Without the distribution's translations Qt's dialogs stay in English; nothing else changes.
    m_qtEnFrancais = m_qtFrancais.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                     installTranslator(&m_qtFrancais);
}

void KenoApplication::SetErrorDialogs(DialogService* dialogs) { g_errorDialogs = dialogs; }

void KenoApplication::ShowHandlerError(const QString& what) {
    if (g_errorDialogs) {
        g_errorDialogs->ShowInfoDialog(QString::fromUtf8(AppTexts::UnexpectedError) + what,
                                       QString::fromUtf8(AppTexts::ErrorBoxTitle), QString());
    } else {
        std::fprintf(stderr, "%s%s\n", AppTexts::UnexpectedError, what.toUtf8().constData());
    }
}

bool KenoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowHandlerError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowHandlerError(QString::fromUtf8(AppTexts::UnknownException));
    }
    return false;
}
