#pragma once

#include <QString>

// Where a print job goes: the file it writes (a PDF, or a printer's output sent to a file), else
// the printer, by its name (empty for the one the system chose).
struct PrintTarget {
    QString File;
    QString Printer;
};

// Where a print job stopped: it could not start, a new page was refused, or it could not end.
enum class PrintFailurePoint { Start, NewPage, End };

// What stopped the print, in French: the file, with why it could not be written (`why`, else as
// far as its place tells: a missing folder, a refused access...) and, when a file is there, that
// it is kept; or the printer, with why when it is known (the print system said it, or the
// temporary folder where its document was made is full).
QString PrintFailureText(const PrintTarget& target, PrintFailurePoint when, const QString& why = {});

// The print system's answers, as IPP status codes: those below 0x0100 say the request was done.
// They are CUPS's own values (ipp_status_t), checked against its header where the program meets it.
namespace IppStatus {
inline constexpr int Ok = 0x0000;
inline constexpr int Forbidden = 0x0401;
inline constexpr int NotAuthenticated = 0x0402;
inline constexpr int NotAuthorized = 0x0403;
inline constexpr int NotFound = 0x0406;
inline constexpr int Gone = 0x0407;
inline constexpr int ServiceUnavailable = 0x0502;
inline constexpr int NotAcceptingJobs = 0x0506;
inline constexpr int AuthenticationCanceled = 0x1000;
inline constexpr int RequestTooLarge = 0x0408;
inline constexpr int RequestValue = 0x0409;  // how CUPS reads an HTTP 413
inline constexpr bool Done(int status) { return status >= Ok && status < 0x0100; }
}  // namespace IppStatus

// What a document handed to a print queue came to, as the print server told it: printed (or
// printing), failed for the server's reason (an IPP status that does not say done), or sent whole
// with its outcome not known.
class HandOverOutcome {
public:
    enum class Kind { Printed, Failed, SentNotKnown };
    // Why the outcome of a document sent whole is not known: the server fell silent, it no longer
    // knows the job (it keeps no history of ended jobs), or it answered without saying.
    enum class Unknown { ServerSilent, JobForgotten, NotTold };

    static HandOverOutcome Printed() { return {Kind::Printed, IppStatus::Ok, {}}; }
    static HandOverOutcome Failure(int status) { return {Kind::Failed, status, {}}; }
    static HandOverOutcome SentNotKnown(Unknown why) { return {Kind::SentNotKnown, IppStatus::Ok, why}; }

    Kind What() const { return m_kind; }
    // The server's reason, for a failure.
    int Status() const { return m_status; }
    Unknown Why() const { return m_why; }
    bool operator==(const HandOverOutcome& other) const = default;

private:
    HandOverOutcome(Kind kind, int status, Unknown why) : m_kind(kind), m_status(status), m_why(why) {}
    Kind m_kind;
    int m_status;
    Unknown m_why;
};

// What the print system answered (`status`) for a job on the print queue `printer`, asked before
// the job starts (`Start`) or once painting ended and the job was handed over (`End`): the
// sentence that tells the job was not printed, or empty when it was taken.
QString PrintQueueRefusal(const QString& printer, PrintFailurePoint when, int status);

// What a document handed to the print queue `printer` came to, told once its hand-over ended: empty
// when printed; a failure as PrintQueueRefusal tells it at the end; for a document sent whole
// whose outcome is not known, the box's instruction, which never says it failed, with why it is
// not known (PrintSentAdvice is then its content).
QString HandOverText(const QString& printer, const HandOverOutcome& outcome);
QString PrintSentAdvice();

// The print server told as not answering before a job starts, for the print queue `printer`; before
// any queue was chosen (empty), the print service alone.
QString PrintServerSilence(const QString& printer);
