/*
 * Builds the French messages shown when printing to a file or to a printer fails or ends unknown.
 * PrintFailureText chooses the wording by target, a file or a printer, and by the step where the
 * job stopped, adding a reason when one is known. PrintQueueRefusal maps a print server status to
 * such a reason and hands it, with the printer and no file, to PrintFailureText;
 * PrintServerSilence and HandOverText go through it or use their own texts.
 */
#include "app/PrintFailure.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"

#include <QDir>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

QString PrintFailureText(const PrintTarget& target, PrintFailurePoint when, const QString& why) {
    if (!target.File.isEmpty()) {
        // With no reason given, WriteRefusal is asked about the file; when it has none either, a
        // general reason is used.
        QString reason = why.isEmpty() ? WriteRefusal(target.File) : why;
        if (reason.isEmpty()) reason = T(AppTexts::SaveOtherError);
        const char* text = when == PrintFailurePoint::Start     ? AppTexts::PrintFileNotWritten
                           : when == PrintFailurePoint::NewPage ? AppTexts::PrintFileStopped
                                                                : AppTexts::PrintFileNotFinished;
        QString told = T(text).arg(QDir::toNativeSeparators(target.File), reason);
        // When SaveFindsFile reports the file, the text saying the old file is kept is added.
        if (SaveFindsFile(target.File)) told += QLatin1Char(' ') + T(AppTexts::SaveKeepsOld);
        return told;
    }
    const QString printer =
        target.Printer.isEmpty() ? T(AppTexts::PrinterUnnamed) : T(AppTexts::PrinterNamed).arg(target.Printer);
    // A stop at a new page with no reason has its own sentence, with no closing period added here.
    if (when == PrintFailurePoint::NewPage && why.isEmpty()) return printer + T(AppTexts::PrinterStopped);
    const char* step = when == PrintFailurePoint::Start     ? AppTexts::PrinterRefused
                       : when == PrintFailurePoint::NewPage ? AppTexts::PrinterNotContinued
                                                            : AppTexts::PrinterNotFinished;
    QString told = printer + T(step);
    if (!why.isEmpty()) told += QStringLiteral(" : ") + why;
    return told + QLatin1Char('.');
}

QString PrintQueueRefusal(const QString& printer, PrintFailurePoint when, int status) {
    // A status that counts as done gives no message.
    if (IppStatus::Done(status)) return {};
    const char* why = nullptr;
    switch (status) {
    case IppStatus::NotAcceptingJobs: why = AppTexts::QueueNotAccepting; break;
    case IppStatus::NotFound:
    case IppStatus::Gone: why = AppTexts::QueueNotFound; break;
    case IppStatus::Forbidden:
    case IppStatus::NotAuthenticated:
    case IppStatus::NotAuthorized:
    case IppStatus::AuthenticationCanceled: why = AppTexts::QueueForbidden; break;
    case IppStatus::ServiceUnavailable: why = AppTexts::QueueNoService; break;
    case IppStatus::RequestTooLarge:
    case IppStatus::RequestValue: why = AppTexts::QueueTooLarge; break;
    // A status not listed gives no reason, so the message names only the printer and the step.
    default: break;
    }
    return PrintFailureText({{}, printer}, when, why ? T(why) : QString());
}

QString PrintServerSilence(const QString& printer) {
    // With no printer name, the silent service gets a text of its own instead of the printer
    // wording.
    if (printer.isEmpty()) return T(AppTexts::PrintServiceSilent);
    return PrintQueueRefusal(printer, PrintFailurePoint::Start, IppStatus::ServiceUnavailable);
}

QString HandOverText(const QString& printer, const HandOverOutcome& outcome) {
    switch (outcome.What()) {
    case HandOverOutcome::Kind::Printed: return {};
    case HandOverOutcome::Kind::Failed: {
        // A status that says done is no failure: it is told as a failure of the server.
        const int status = IppStatus::Done(outcome.Status()) ? -1 : outcome.Status();
        return PrintQueueRefusal(printer, PrintFailurePoint::End, status);
    }
    case HandOverOutcome::Kind::SentNotKnown: break;
    }
    // Any reason other than a silent server or a forgotten job reads as not told.
    const char* why = outcome.Why() == HandOverOutcome::Unknown::ServerSilent   ? AppTexts::PrintSentServerSilent
                      : outcome.Why() == HandOverOutcome::Unknown::JobForgotten ? AppTexts::PrintSentJobForgotten
                                                                                : AppTexts::PrintSentNotTold;
    if (printer.isEmpty()) return T(AppTexts::PrintSentUnnamedOutcomeUnknown).arg(T(why));
    return T(AppTexts::PrintSentOutcomeUnknown).arg(printer, T(why));
}

QString PrintSentAdvice() { return T(AppTexts::PrintSentAdvice); }
