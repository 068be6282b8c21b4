#include "analyses/AnalysesTab.h"
#include "analyses/AnalysesTabNames.h"
#include "analyses/AnalysesTexts.h"
#include "analyses/ReportNavigation.h"
#include "analyses/ReportRenderer.h"
#include "app/AppTexts.h"
#include "app/Scaling.h"
#include "widgets/SpinEdit.h"
#include "app/MemoryFile.h"
#include "app/PrintedFile.h"
#include "../../support/FullDisk.h"
#include "../../support/PrintedPages.h"
#include "../../support/ProgramFixture.h"
#include "ReportMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The tab alone, shown, on the built-in draws: the report of the last 30 draws.
struct OutputFixture : ProgramFixture {
    AnalysesTab tab{session, Get()};
    OutputFixture() {
        session.Draws().LoadBuiltIn();
        tab.resize(1200, 800);
        tab.show();
        tab.ShowFirstReport();
    }
    QTextBrowser* View() const { return Widget<QTextBrowser>(&tab, AnalysesTabNames::ReportView); }
    QRadioButton* Style1() const { return Widget<QRadioButton>(&tab, AnalysesTabNames::Style1Button); }
    QRadioButton* Style2() const { return Widget<QRadioButton>(&tab, AnalysesTabNames::Style2Button); }
    int Top() const { return View()->verticalScrollBar()->value(); }
    // Where the anchor of a checkpoint brings the view.
    int TopOf(const QString& anchor) {
        View()->verticalScrollBar()->setValue(0);
        View()->scrollToAnchor(anchor);
        const int top = Top();
        View()->verticalScrollBar()->setValue(0);
        return top;
    }
    // The middle of the character at a document position, in the viewport.
    QPoint PointOf(int position) {
        QTextCursor c(View()->document());
        c.setPosition(position);
        View()->setTextCursor(c);
        View()->ensureCursorVisible();
        const QRect r = View()->cursorRect(c);
        return QPoint(r.right() + 3, r.center().y());
    }
    int Find(const QRegularExpression& re) { return View()->document()->find(re).selectionStart(); }
};

}  // namespace

class TestReportOutput : public QObject {
    Q_OBJECT
private slots:
    void linksJumpAndTellWhereTheyLead();
    void stylesAndBackground();
    void clickedWordAndCopy();
    void hoverTileAndTextWidth();
    void htmlAndTextFiles();
    void aFailedWriteIsReported();
    void printingToPdfShowsItsProgress();
    void printingOverAFileInAFolderTakingNoNewFile();
    void printedPagesAreReadableInEachStyle();
    void anyMouseButtonAppliesAStyle();
};

void TestReportOutput::linksJumpAndTellWhereTheyLead() {
    OutputFixture f;
    const auto doc = f.session.Analyses().Rapport();
    QVERIFY(doc && doc->SummaryEntries == 10);
    QSignalSpy status(&f.tab, &AnalysesTab::StatusText);
    // The grid link of number 2, its hotspot back, the final hotspot.
    const struct {
        int link;
        QString anchor;
        const char* status;
    } cases[] = {{57, ReportAnchor(31), "Numéro 2"},
                 {121, ReportAnchor(29), "Retour au choix des numéros"},
                 {8, ReportAnchor(8), "Analyse des différentes cases de sortie des numéros"},
                 {190, ReportSummaryAnchor(), "Retour au Sommaire"}};
    for (const auto& c : cases) {
        const int expected = f.TopOf(c.anchor);
        emit f.View()->anchorClicked(QUrl(ReportLinkHref(c.link)));
        QCOMPARE(f.Top(), expected);
        emit f.View()->highlighted(QUrl(ReportLinkHref(c.link)));
        QCOMPARE(status.last().at(0).toString(), T(c.status));
    }
    QVERIFY(f.TopOf(ReportAnchor(31)) > 0);
    // Leaving every link empties the status text; an unknown link leaves it.
    emit f.View()->highlighted(QUrl());
    QCOMPARE(status.last().at(0).toString(), QString());
    const int count = status.count();
    emit f.View()->highlighted(QUrl(ReportLinkHref(500)));
    QCOMPARE(status.count(), count);
    // An edit left empty builds nothing: the links keep the variant of the report shown.
    Widget<SpinEdit>(&f.tab, AnalysesTabNames::LowerDrawEdit)->setText(QString());
    QCOMPARE(f.session.Analyses().Rapport(), doc);
    emit f.View()->highlighted(QUrl(ReportLinkHref(9)));
    QCOMPARE(status.last().at(0).toString(), T("Rayonnement des numéros selon les cases de sortie"));
}

void TestReportOutput::stylesAndBackground() {
    OutputFixture f;
    auto base = [&f] { return f.View()->palette().brush(QPalette::Base); };
    auto firstColour = [&f] {
        return f.View()->document()->begin().begin().fragment().charFormat().foreground().color();
    };
    QCOMPARE(f.tab.AppliedLook(), ReportLook::Style1);
    QVERIFY(!base().textureImage().isNull());
    QCOMPARE(base().textureImage().size(), QSize(85, 85));
    f.View()->verticalScrollBar()->setValue(f.View()->verticalScrollBar()->maximum() / 2);
    const int top = f.Top();
    // "Style 2" by the mouse: other colours and tile, the text in its place.
    QTest::mouseClick(f.Style2(), Qt::LeftButton, {}, QPoint(8, f.Style2()->height() / 2));
    QCOMPARE(f.tab.AppliedLook(), ReportLook::Style2);
    QCOMPARE(base().textureImage().size(), QSize(100, 100));
    QCOMPARE(f.Top(), top);
    const QColor titleStyle2 = firstColour();
    // "Style 1" by the keyboard applies it too.
    f.Style1()->setFocus();
    QTest::keyClick(f.Style1(), Qt::Key_Space);
    QVERIFY(f.Style1()->isChecked());
    QCOMPARE(f.tab.AppliedLook(), ReportLook::Style1);
    QCOMPARE(firstColour(), titleStyle2);  // the title is red in both
    // Without the tile: the style's plain colour, the tile back with the box.
    Widget<QCheckBox>(&f.tab, AnalysesTabNames::BackgroundCheck)->click();
    QCOMPARE(base().color(), QColor(0x00, 0x0E, 0x00));
    QVERIFY(base().textureImage().isNull());
    QTest::mouseClick(f.Style2(), Qt::LeftButton, {}, QPoint(8, f.Style2()->height() / 2));
    QCOMPARE(base().color(), QColor(Qt::white));
    Widget<QCheckBox>(&f.tab, AnalysesTabNames::BackgroundCheck)->click();
    QCOMPARE(base().textureImage().size(), QSize(100, 100));
}

void TestReportOutput::clickedWordAndCopy() {
    OutputFixture f;
    QClipboard* clipboard = QApplication::clipboard();
    // A number of the report.
    const int at = f.Find(QRegularExpression(QStringLiteral("\\b17\\b")));
    QVERIFY(at >= 0);
    QVERIFY(RightClickReport(f.tab, f.PointOf(at)));
    QCOMPARE(ReportMenuItem(f.tab, AnalysesTabNames::ClickedWordAction)->text(), QStringLiteral("17"));
    f.View()->setTextCursor(QTextCursor(f.View()->document()));
    ChooseReportMenuItem(f.tab, AnalysesTabNames::CopyAction);
    QCOMPARE(clipboard->text(), QStringLiteral("17"));
    QVERIFY(f.tab.CollerEnabled());
    // The blank before it: an empty word, nothing to paste.
    QVERIFY(RightClickReport(f.tab, f.PointOf(at - 1)));
    QCOMPARE(ReportMenuItem(f.tab, AnalysesTabNames::ClickedWordAction)->text(), QString());
    f.View()->setTextCursor(QTextCursor(f.View()->document()));
    ChooseReportMenuItem(f.tab, AnalysesTabNames::CopyAction);
    QCOMPARE(clipboard->text(), QString());
    QVERIFY(!f.tab.CollerEnabled());
    // Beyond the end of a line: no menu.
    const QTextBlock block = f.View()->document()->findBlock(at);
    const QPoint end = f.PointOf(block.position() + block.length() - 1);
    QVERIFY(!RightClickReport(f.tab, QPoint(f.View()->viewport()->width() - 4, end.y())));
    // With a selection, the selection whatever the word.
    QVERIFY(RightClickReport(f.tab, f.PointOf(at)));
    ChooseReportMenuItem(f.tab, AnalysesTabNames::SelectAllAction);
    ChooseReportMenuItem(f.tab, AnalysesTabNames::CopyAction);
    // The text without the pictures' placeholders.
    QString all = f.View()->document()->toPlainText();
    QVERIFY(all.contains(QChar::ObjectReplacementCharacter));
    all.remove(QChar::ObjectReplacementCharacter);
    QCOMPARE(clipboard->text(), all);
    QVERIFY(clipboard->text().contains(QStringLiteral("ANALYSES SUR 30 TIRAGES")));
    // Ctrl+C copies the same text.
    clipboard->clear();
    QTest::keyClick(f.View(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), all);
    QVERIFY(f.tab.CollerEnabled());
}

// Pixels of the viewport's colour `colour` inside rect.
int CountColour(const QImage& image, const QRect& rect, QRgb colour) {
    int n = 0;
    for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); ++y)
        for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right()); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The link under the mouse in the hover colour; the tile fixed while the text scrolls; the text no
// wider than its scaled maximum.
void TestReportOutput::hoverTileAndTextWidth() {
    OutputFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.tab));
    QWidget* viewport = f.View()->viewport();
    const ReportStyleSet& styles = ReportStyles(ReportLook::Style1);
    // A summary link: its text in the link colour, then in the hover colour under the mouse.
    const QTextCursor link = f.View()->document()->find(QStringLiteral("Statistiques"));
    QVERIFY(!link.isNull() && link.charFormat().isAnchor());
    QTextCursor start(f.View()->document());
    start.setPosition(link.selectionStart());
    f.View()->setTextCursor(start);
    f.View()->ensureCursorVisible();
    QTextCursor end(f.View()->document());
    end.setPosition(link.selectionEnd());
    const QRect word = f.View()->cursorRect(start).united(f.View()->cursorRect(end));
    f.View()->setTextCursor(QTextCursor(f.View()->document()));
    const QRgb hover = styles.HoverLink;
    QCOMPARE(CountColour(viewport->grab().toImage(), word, hover), 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(word.center()), viewport->mapToGlobal(QPointF(word.center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QVERIFY(CountColour(viewport->grab().toImage(), word, hover) > 5);
    QMouseEvent away(QEvent::MouseMove, QPointF(viewport->width() - 3, viewport->height() - 3),
                     viewport->mapToGlobal(QPointF(viewport->width() - 3, viewport->height() - 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &away);
    QCOMPARE(CountColour(viewport->grab().toImage(), word, hover), 0);

    // Scrolled by a part of the tile, the screen still shows the tile from the view's corner.
    const QImage tile = ReportTile(ReportLook::Style1);
    auto tileKept = [&] {
        QCoreApplication::processEvents();
        QScreen* screen = f.tab.screen();
        const QPoint corner = viewport->mapTo(f.tab.window(), QPoint(0, 0));
        const QImage shown = screen->grabWindow(f.tab.window()->winId()).toImage();
        int clover = 0, kept = 0;
        for (int y = 0; y < viewport->height(); ++y)
            for (int x = 0; x < viewport->width(); ++x) {
                const QRgb t = tile.pixel(x % tile.width(), y % tile.height());
                if ((t & 0xFFFFFF) == (styles.Background & 0xFFFFFF)) continue;
                ++clover;
                kept += shown.pixel(corner.x() + x, corner.y() + y) == t;
            }
        return clover > 0 && kept * 10 > clover * 7;
    };
    f.View()->verticalScrollBar()->setValue(0);
    QVERIFY(tileKept());
    for (int step : {31, 7, 50}) {
        f.View()->verticalScrollBar()->setValue(f.View()->verticalScrollBar()->value() + step);
        QVERIFY2(tileKept(), qPrintable(QString::number(step)));
    }

    // The text is laid out on at most 780 design units between the margins; narrower when the
    // view is.
    const int most = RoundHalfUp(780 * f.session.Echelles().EchelleEcran) + 2 * 11;
    QVERIFY(viewport->width() > most);
    QCOMPARE(int(f.View()->document()->textWidth()), most);
    f.tab.resize(500, 800);
    QCoreApplication::processEvents();
    QVERIFY(viewport->width() < most);
    QCOMPARE(int(f.View()->document()->textWidth()), viewport->width());
}

void TestReportOutput::htmlAndTextFiles() {
    OutputFixture f;
    const QString html = f.folder.filePath(QStringLiteral("Mes analyses.htm"));
    const QString text = f.folder.filePath(QStringLiteral("Mes analyses.txt"));
    f.fileDialogs.answers = {html, text};
    Widget<QPushButton>(&f.tab, AnalysesTabNames::HtmlButton)->click();
    Widget<QPushButton>(&f.tab, AnalysesTabNames::TextButton)->click();
    QCOMPARE(f.dialogs.calls.size(), size_t{0});
    QCOMPARE(f.fileDialogs.calls.at(0).title, T(AnalysesTexts::TitreHtml));
    QCOMPARE(f.fileDialogs.calls.at(1).title, T(AnalysesTexts::TitreTexte));
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(page.readAll());
    QVERIFY(content.contains(T("<TITLE>ANALYSES SUR 30 TIRAGES (N° 71 à 100)</TITLE>")));
    QVERIFY(content.contains(T("charset=utf-8")));
    // The pictures beside the page, named from its base name: two pictures and the tile.
    for (const char* name : {"Mes analyses_image1.bmp", "Mes analyses_image2.bmp", "Mes analyses_fond.bmp"}) {
        QVERIFY2(QFile::exists(f.folder.filePath(QLatin1String(name))), name);
        QVERIFY2(content.contains(QLatin1String(name)), name);
    }
    QFile plain(text);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(plain.readAll());
    QVERIFY(lines.contains(T("CASE N°1")));
    QVERIFY(lines.contains(QString(100, u'-') + QStringLiteral("\r\n")));
    QVERIFY(!lines.contains(QString(101, u'-')));
}

void TestReportOutput::aFailedWriteIsReported() {
    OutputFixture f;
    const QString missing = f.folder.filePath(QStringLiteral("absent/Analyses.txt"));
    f.fileDialogs.answers = {missing, f.folder.filePath(QStringLiteral("absent/Analyses.htm"))};
    Widget<QPushButton>(&f.tab, AnalysesTabNames::TextButton)->click();
    QCOMPARE(f.dialogs.calls.size(), size_t{1});
    QCOMPARE(f.dialogs.calls.back().instruction, T(AnalysesTexts::TitreErreur));
    // The file is named between « », as every message of the program names one.
    const QString told = f.dialogs.calls.back().content;
    QVERIFY2(told.startsWith(T("Impossible d'écrire le fichier « %1 » : ").arg(missing)), qPrintable(told));
    QVERIFY(!QFile::exists(missing));
    // The page's pictures cannot be written either: the page is not written.
    Widget<QPushButton>(&f.tab, AnalysesTabNames::HtmlButton)->click();
    QCOMPARE(f.dialogs.calls.size(), size_t{2});
    const QString picture = f.dialogs.calls.back().content;
    QVERIFY2(picture.startsWith(
                 T("Impossible d'écrire l'image « %1_").arg(f.folder.filePath(QStringLiteral("absent/Analyses")))),
             qPrintable(picture));
    QVERIFY2(picture.contains(T(".bmp » : ")), qPrintable(picture));
    QVERIFY(!QDir(f.folder.filePath(QStringLiteral("absent"))).exists());
    // A cancelled dialog writes nothing and says nothing.
    Widget<QPushButton>(&f.tab, AnalysesTabNames::TextButton)->click();
    QCOMPARE(f.dialogs.calls.size(), size_t{2});
}

void TestReportOutput::printingToPdfShowsItsProgress() {
    OutputFixture f;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = f.folder.filePath(QStringLiteral("analyses.pdf"));
    printer.setOutputFileName(pdf);
    QSignalSpy status(&f.tab, &AnalysesTab::StatusText);
    f.tab.PrintReport(printer);
    QStringList texts;
    for (const QList<QVariant>& s : status) texts << s.at(0).toString();
    const int pages = static_cast<int>(texts.filter(QRegularExpression(QStringLiteral("^Impression page \\d+\\.\\.\\.$"))).size());
    QVERIFY(pages >= 3);
    QStringList expected{T("Pagination...")};
    for (int n = 1; n <= pages; ++n) expected << T("Pagination... (page %1)").arg(n);
    expected << QString() << T("Impression en cours...");
    for (int n = 1; n <= pages; ++n) expected << T("Impression page %1...").arg(n);
    expected << QString();
    QCOMPARE(texts, expected);
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

// A print over a PDF file the user may write, in a folder that takes no new file (a disk with no
// free inode, as a folder he may not write in): the file itself gets the whole document, keeping
// its inode, and no box is shown.
void TestReportOutput::printingOverAFileInAFolderTakingNoNewFile() {
    OutputFixture f;
    const QString disk = f.folder.filePath(QStringLiteral("disque"));
    if (!FullDisk::MountWithoutFreeInode(disk, {{QStringLiteral("analyses.pdf"), "ancien document\n"}}))
        QSKIP("no disk can be mounted here");
    const QString pdf = disk + QStringLiteral("/analyses.pdf");
    const auto inodeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t inode = inodeOf(pdf);
    const QStringList entries = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const bool printed = f.tab.PrintReport(printer);
    QFile file(pdf);
    const QByteArray document = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const ino_t after = inodeOf(pdf);
    const QStringList entriesAfter = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    file.close();
    FullDisk::Unmount(disk);
    QVERIFY(printed);
    QVERIFY2(f.dialogs.calls.empty(), qPrintable(f.dialogs.calls.empty() ? QString() : f.dialogs.calls.back().content));
    QVERIFY(document.size() > 1000);
    MemoryFile written;
    QVERIFY(written.IsOpen());
    QCOMPARE(::pwrite(written.Descriptor(), document.constData(), size_t(document.size()), 0), ssize_t(document.size()));
    QCOMPARE(PrintedFileFault(written), QString());
    QCOMPARE(after, inode);
    QCOMPARE(entriesAfter, entries);
}

// The report printed on paper, sheet by sheet as images: every text stands out from the ground
// it is printed on, whatever the style on screen, and each of the 70 statistics rows is printed
// whole on one line inside the page, even with the large fonts of a large screen.
void TestReportOutput::printedPagesAreReadableInEachStyle() {
    OutputFixture f;
    f.session.Echelles() = ComputeScaleFactors({2560, 1440, 96, 2560, 1400});
    f.tab.hide();
    f.tab.show();
    const QRegularExpression statsRow(
        QStringLiteral("^\\d\\d \\|\\d\\d\\| -->\\s+\\d+\\s+\\d+\\s+\\d+\\s+\\d+\\s+\\d+\\s*$"));
    for (QRadioButton* style : {f.Style1(), f.Style2()}) {
        QTest::mouseClick(style, Qt::LeftButton, {}, QPoint(8, style->height() / 2));
        int rows = 0, texts = 0;
        QStringList faults;
        PageImagePrinter printer([&](const QImage& sheet, const QRectF& printable,
                                     const std::vector<PrintedText>& printed) {
            for (const PrintedText& t : printed) {
                if (t.Text.trimmed().isEmpty()) continue;
                ++texts;
                const double ratio = ContrastRatio(t.Ink, GroundColour(sheet, t.Rect));
                if (ratio < 3) faults << QStringLiteral("« %1 » %2:1").arg(t.Text.trimmed()).arg(ratio, 0, 'f', 1);
                if (!statsRow.match(t.Text).hasMatch()) continue;
                ++rows;
                if (t.Rect.left() < printable.left() - 1 || t.Rect.right() > printable.right() + 1)
                    faults << QStringLiteral("« %1 » hors de la page").arg(t.Text.trimmed());
            }
        });
        f.tab.PrintReport(printer);
        const QString where = style->text();
        QVERIFY2(faults.isEmpty(),
                 qPrintable(where + QStringLiteral(" : ") + faults.mid(0, 5).join(QStringLiteral(", "))));
        QVERIFY2(rows == 70, qPrintable(where + QStringLiteral(" : %1 lignes entières").arg(rows)));
        QVERIFY(printer.Sheets() >= 3);
        QVERIFY(texts > 500);
    }
}

// Pressing "Style 1" or "Style 2" with any mouse button paints the report in that style (its
// plain ground, the tile being off); pressing the style applied changes nothing.
void TestReportOutput::anyMouseButtonAppliesAStyle() {
    OutputFixture f;
    Widget<QCheckBox>(&f.tab, AnalysesTabNames::BackgroundCheck)->click();
    const QRgb one = qRgb(0x00, 0x0E, 0x00), two = qRgb(0xFF, 0xFF, 0xFF);
    const struct {
        Qt::MouseButton button;
        bool second;
        QRgb ground;
    } presses[] = {{Qt::RightButton, true, two},  {Qt::MiddleButton, false, one}, {Qt::RightButton, false, one},
                   {Qt::MiddleButton, true, two}, {Qt::LeftButton, false, one}};
    for (const auto& p : presses) {
        QRadioButton* b = p.second ? f.Style2() : f.Style1();
        const QPoint at(8, b->height() / 2);
        QTest::mousePress(b, p.button, {}, at);
        QTest::mouseRelease(b, p.button, {}, at);
        const QImage shot = f.View()->viewport()->grab().toImage();
        QCOMPARE(GroundColour(shot, shot.rect()).rgb(), p.ground);
        QVERIFY(b->isChecked());
    }
}

QTEST_MAIN(TestReportOutput)
#include "test_report_output.moc"
