#include "app/PrintFailure.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"

#include <QDir>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

QString PrintFailureText(const PrintTarget& target, PrintFailurePoint when, const QString& why) {
    if (!target.File.isEmpty()) {
        QString reason = why.isEmpty() ? WriteRefusal(target.File) : why;
        if (reason.isEmpty()) reason = T(AppTexts::SaveOtherError);
        const char* text = when == PrintFailurePoint::Start     ? AppTexts::PrintFileNotWritten
                           : when == PrintFailurePoint::NewPage ? AppTexts::PrintFileStopped
                                                                : AppTexts::PrintFileNotFinished;
        QString told = T(text).arg(QDir::toNativeSeparators(target.File), reason);
        if (SaveFindsFile(target.File)) told += QLatin1Char(' ') + T(AppTexts::SaveKeepsOld);
        return told;
    }
    const QString printer =
        target.Printer.isEmpty() ? T(AppTexts::PrinterUnnamed) : T(AppTexts::PrinterNamed).arg(target.Printer);
    const char* what = when == PrintFailurePoint::Start     ? AppTexts::PrinterRefused
                       : when == PrintFailurePoint::NewPage ? AppTexts::PrinterStopped
                                                            : AppTexts::PrinterNotFinished;
    return printer + T(what);
}
