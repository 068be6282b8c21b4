#pragma once

#include "app/Outcome.h"
#include "grids/Bulletins.h"
#include "widgets/PrintJob.h"

#include <QImage>
#include <span>

class DialogService;
class QPrinter;
class QWidget;

// The blank slip picture of our own drawing (351 x 693): the 70 number boxes, seven columns of
// ten, and the five stake boxes labelled with the first five amounts of the stake table.
QImage BlankSlipPicture(std::span<const double> stakeTable);

// DrawSlipImage: a copy of the blank picture with the grid's marks filled in black.
QImage DrawSlipImage(const GrilleRecord& grille, std::span<const double> stakeTable, int markSize);
// The same on a blank picture drawn once for several grids.
QImage DrawSlipImage(const QImage& blank, const GrilleRecord& grille, std::span<const double> stakeTable, int markSize);

// Chooses the printer and the slips to print; the program asks with the print dialog, tests
// choose a PDF file.
class SlipPrinterChoice {
public:
    virtual ~SlipPrinterChoice() = default;
    // False when the user cancels. The printer's page range (1..nbBulletins; 0 for all) holds the
    // slips to print.
    virtual bool Choose(QPrinter& printer, int nbBulletins, QWidget* parent) = 0;
};

// The print dialog; a print server that does not answer as it applies a queue is told with
// `notPrinted` (see PrintDialog).
class DialogSlipPrinterChoice final : public SlipPrinterChoice {
public:
    DialogSlipPrinterChoice(DialogService& dialogs, QString notPrinted, PrintStatusSink status);
    bool Choose(QPrinter& printer, int nbBulletins, QWidget* parent) override;

private:
    DialogService& m_dialogs;
    QString m_notPrinted;
    PrintStatusSink m_status;
};

// Prints slips `from`..`to` (clamped to the slips that exist), one per page: the six pictures
// side by side at their paper size, the slip's options in one line beneath, the whole moved by
// the printer offsets. A printer that fails gives the French message of what failed; `started`,
// when given, tells whether the job began before it failed.
PrintEnd PrintBulletins(QPrinter& printer, const BulletinsState& bulletins, const GrilleList& grilles,
                        std::span<const double> stakeTable, int from, int to, bool* started = nullptr);
