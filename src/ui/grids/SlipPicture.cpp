#include "grids/SlipPicture.h"

#include "app/NumberFormat.h"
#include "grids/BulletinTexts.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <utility>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

const QColor kPaper(255, 250, 240);
const QColor kInk(214, 40, 60);  // the slip's red print

// Paper size of one grid picture, in millimetres, and the gap between two.
constexpr double kGrilleWidthMm = 40.0;
constexpr double kGrilleHeightMm = kGrilleWidthMm * SlipGeometry::Height / SlipGeometry::Width;
constexpr double kGapMm = 3.0;
constexpr double kTextGapMm = 6.0;

void FillMark(QPainter& p, const SlipRect& r) {
    // Right and bottom edges excluded: the rectangle covers Right - Left columns.
    p.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::black);
}

}  // namespace

QImage BlankSlipPicture(std::span<const double> stakeTable) {
    using namespace SlipGeometry;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setPen(QPen(kInk, 1));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    p.drawRect(QRect(4, 4, Width - 9, Height - 9));
    for (int n = 1; n <= 70; ++n) {
        const int left = NumberLeft + NumberColumnStep * ((n - 1) / 10);
        const int top = NumberTop + NumberRowStep * ((n - 1) % 10);
        const QRect box(left, top, NumberBoxWidth, NumberBoxHeight);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box, Qt::AlignCenter, QString::number(n));
    }
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(QRect(StakeLeft, StakeTop - 24, Width - 2 * StakeLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
               Tr(BulletinTexts::SlipMise));
    const std::size_t boxes = std::min<std::size_t>(stakeTable.size(), StakeBoxes);
    for (std::size_t i = 0; i < boxes; ++i) {
        const QRect box(StakeLeft + StakeStep * int(i), StakeTop, StakeBoxWidth, StakeBoxHeight);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box, Qt::AlignCenter, NumberFormat::FormatGeneral(stakeTable[i]));
    }
    return image;
}

QImage DrawSlipImage(const GrilleRecord& grille, std::span<const double> stakeTable, int markSize) {
    return DrawSlipImage(BlankSlipPicture(stakeTable), grille, stakeTable, markSize);
}

QImage DrawSlipImage(const QImage& blank, const GrilleRecord& grille, std::span<const double> stakeTable, int markSize) {
    QImage image = blank.copy();
    const SlipMarks marks = SlipMarksOf(grille, stakeTable, markSize);
    {
        QPainter p(&image);
        for (const SlipRect& r : marks.Numeros) FillMark(p, r);
        if (marks.Mise) FillMark(p, *marks.Mise);
    }
    return image;
}

DialogSlipPrinterChoice::DialogSlipPrinterChoice(DialogService& dialogs, QString notPrinted, PrintStatusSink status)
    : m_dialogs(dialogs), m_notPrinted(std::move(notPrinted)), m_status(std::move(status)) {}

bool DialogSlipPrinterChoice::Choose(QPrinter& printer, int nbBulletins, QWidget* parent) {
    // Named before the dialog, which proposes the name for a file and for the print queue.
    printer.setDocName(Tr(BulletinTexts::DocumentName));
    PrintDialog dialog(&printer, parent, m_dialogs, m_notPrinted, m_status);
    dialog.setWindowTitle(Tr(BulletinTexts::ImpressionTitre));
    dialog.setMinMax(1, std::max(1, nbBulletins));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

PrintEnd PrintBulletins(QPrinter& printer, const BulletinsState& bulletins, const GrilleList& grilles,
                        std::span<const double> stakeTable, int from, int to, bool* started) {
    const int last = bulletins.NbBulletins();
    from = std::clamp(from, 1, last);
    to = std::clamp(to, from, last);
    printer.setDocName(Tr(BulletinTexts::DocumentName));
    PrintJob job(printer);
    if (started) *started = job.Started();
    if (!job.Running()) return job.Finish();
    QPainter& painter = job.Painter();
    // Millimetres from the printable area's corner, moved by the offsets.
    const double dotsPerMm = printer.resolution() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    painter.translate(bulletins.DecalageGauche, bulletins.DecalageHaut);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage blank = BlankSlipPicture(stakeTable);
    for (int s = from; s <= to; ++s) {
        if (s > from && !job.NewPage()) return job.Finish();
        for (int k = 0; k < BulletinsState::GrillesParBulletin; ++k) {
            const int index = bulletins.GrilleIndex(s, k);
            const QRectF target(k * (kGrilleWidthMm + kGapMm), 0, kGrilleWidthMm, kGrilleHeightMm);
            if (index >= 0 && index < grilles.Count())
                painter.drawImage(target, DrawSlipImage(blank, grilles[index], stakeTable, bulletins.TailleMarques));
            else
                painter.drawImage(target, blank);
        }
        // The text line uses the font's height in millimetres.
        const QRectF line(0, kGrilleHeightMm + 1, 6 * kGrilleWidthMm + 5 * kGapMm, kTextGapMm);
        painter.save();
        painter.resetTransform();
        const QRectF device(QPointF((bulletins.DecalageGauche + line.left()) * dotsPerMm,
                                    (bulletins.DecalageHaut + line.top()) * dotsPerMm),
                            QSizeF(line.width() * dotsPerMm, line.height() * dotsPerMm));
        painter.drawText(device, Qt::AlignLeft | Qt::AlignVCenter, BulletinResume(bulletins, s));
        painter.restore();
    }
    return job.Finish();
}
