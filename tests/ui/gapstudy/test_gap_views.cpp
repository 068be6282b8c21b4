#include "GapTabFixture.h"
#include "../../support/PrintedPages.h"

#include "app/HintText.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "gapstudy/GapExport.h"
#include "gapstudy/GapNavigation.h"
#include "gapstudy/GapPrinting.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTableView.h"
#include "history/HistoriquesTabNames.h"
#include "widgets/ProgramCursors.h"
#include "widgets/SpinEdit.h"

#include <QStatusTipEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <quazipfile.h>

using namespace gaptab;

namespace {

// The printer set-up answered: PDF into a file, or cancelled.
struct PdfSetup final : GapPrintSetup {
    QString file;
    int asked = 0;
    bool Setup(QPrinter& printer) override {
        ++asked;
        if (file.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
};

// What the table shows: its gaps in order, its columns, its ratio form.
struct Shown {
    std::vector<int> gaps;
    std::vector<int> columns;
    bool bars;
    bool operator==(const Shown&) const = default;
};

Shown Look(const GapTab& t) {
    return {t.Gaps(), t.Shown(), Widget<QComboBox>(&t.tab, EtudeEcartsTabNames::Ratio)->currentIndex() == 1};
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The texts of the paragraphs of an OpenDocument text, in order.
QStringList OdtParagraphs(const QString& path) {
    QuaZipFile content(path, QStringLiteral("content.xml"));
    if (!content.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(content.readAll());
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("p"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

void MoveOver(QWidget* w, const QPoint& pos) {
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

}  // namespace

class TestGapViews : public QObject {
    Q_OBJECT
private slots:
    void viewsAfterAHeaderSort();
    void descriptifTwiceAndTheTrioMeanwhile();
    void saveWritesTheRowsOnScreenInEachFormat();
    void failedOrCancelledSaveLeavesTheTable();
    void printToPdf();
    void printedLinesBreakBetweenWords();
    void hintsAndCursor();
    void doubleClicks();
    void doubleClickLeadsToHistoriques();
    void savedLabelsFollowTheHistoriquesHeader();
};

// Each view after a sort by "TB": the rows of its kind in ascending gaps, the first current.
void TestGapViews::viewsAfterAHeaderSort() {
    GapTab t;
    t.Fill(Pattern);
    const GapTable& table = t.State().Table();
    struct Case {
        QPushButton* button;
        GapRowView view;
    };
    for (const Case& c :
         {Case{Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises), GapRowView::Brises},
          Case{Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Speciaux), GapRowView::Speciaux},
          Case{Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::SpeciauxBrises), GapRowView::SpeciauxBrises},
          Case{Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Tous), GapRowView::Tous}}) {
        t.ClickHeader(7);
        t.ClickHeader(7);
        c.button->click();
        std::vector<int> expected;
        const std::vector<int>& hidden = GapHiddenRows(table, c.view);
        for (int g = 0; g < static_cast<int>(table.Rows.size()); ++g)
            if (std::find(hidden.begin(), hidden.end(), g + 1) == hidden.end()) expected.push_back(g);
        QCOMPARE(t.Gaps(), expected);
        QCOMPARE(t.Table()->currentIndex().row(), 0);
        QVERIFY(!t.Table()->horizontalHeader()->isSortIndicatorShown());
        QCOMPARE(t.Shown(), GapShownColumns(false, true));
    }
    QVERIFY(!table.FiltreSpeciaux.empty());
    QCOMPARE(Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Speciaux)->toolTip(), table.HintSpecial);
    QCOMPARE(Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises)->toolTip(), table.HintBroken);
    QVERIFY(table.HintAll.endsWith(QStringLiteral("(%1)").arg(table.Rows.size())));
    // The ratio form changed while a view hides rows: the rows that come back have it too.
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises)->click();
    Widget<QComboBox>(&t.tab, EtudeEcartsTabNames::Ratio)->setCurrentIndex(0);
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Tous)->click();
    for (int r = 0; r < t.Rows(); ++r) QVERIFY(t.Cell(r, 2).endsWith(T("% ")));
    // "Spéciaux" keeps gap 0 when it is no special gap: gaps 2, 2, 3 broken, the current gap 1.
    t.Fill("..x..x...x.");
    QCOMPARE(t.State().Table().Rows[0].Marks, uint8_t(0));
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Speciaux)->click();
    QCOMPARE(t.Gaps().front(), 0);
}

void TestGapViews::descriptifTwiceAndTheTrioMeanwhile() {
    GapTab t;
    t.Fill(Pattern);
    const std::vector<int> descriptif{0, 19};
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises)->click();
    const std::vector<int> gaps = t.Gaps();
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    QCOMPARE(t.Shown(), descriptif);
    QCOMPARE(t.Gaps(), gaps);
    // The trio changes nothing on screen now; the plain view brings the one chosen.
    Widget<QCheckBox>(&t.tab, EtudeEcartsTabNames::Relatifs)->click();
    QCOMPARE(t.Shown(), descriptif);
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    QCOMPARE(t.Shown(), GapShownColumns(false, false));
    QCOMPARE(t.Gaps(), gaps);
    // A view button while "Descriptif" is on: the plain view.
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Tous)->click();
    QCOMPARE(t.Shown(), GapShownColumns(false, false));
}

void TestGapViews::saveWritesTheRowsOnScreenInEachFormat() {
    GapTab t;
    t.Fill(Pattern, "Titre <1>", "Note & suite");
    QTemporaryDir dir;
    // "Brisés", sorted by "TE" descending, in the "Descriptif" view, ratios as bars.
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises)->click();
    t.ClickHeader(1);
    t.ClickHeader(1);
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    const std::vector<int> gaps = t.Gaps();
    QVERIFY(gaps.size() > 1);
    const GapExportRows rows = GapExportCells(t.State().Table(), gaps, true);
    HistoryStudy& h = t.f.session.Historique();
    h.EtudeEcart = 3;
    h.EtudeEcartMax = 7;
    h.EtudeSuite = 0;
    h.EtudeSuiteMax = 2;
    const GapExportHeader header{T("Titre <1>"), T("Note & suite"),
                                 GapLabelsLine({T("Ecart\nActuel"), T("3"), T("Ecart\nMax"), T("7"), T("Ecart\nMoyen"),
                                                t.State().MeanGap(), T("Suite\nActuelle"), T("0"), T("Suite\nMax"), T("2")})};

    // The format is the filter picked; a name typed without extension gets the filter's.
    struct Case {
        const char* typed;
        int filter;
        const char* name;
        QByteArray expected;  // empty: checked apart
    };
    for (const Case& c : {Case{"e.txt", 1, "e.txt", GapTextFile(header, rows)},
                          Case{"e.htm", 2, "e.htm", GapHtmlFile(header, rows)},
                          Case{"e.csv", 5, "e.csv", GapCsvFile(rows)}, Case{"e.odt", 3, "e.odt", {}},
                          Case{"e.xlsx", 4, "e.xlsx", {}}, Case{"etude", 1, "etude.txt", GapTextFile(header, rows)},
                          Case{"sans", 5, "sans.csv", GapCsvFile(rows)},
                          Case{"autre.dat", 1, "autre.dat", GapTextFile(header, rows)}}) {
        if (c.filter == 4 && !GapWorkbookAvailable()) continue;  // a sanitizer build
        if (!t.tab.DescriptifShown()) Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
        const QString path = dir.filePath(QLatin1String(c.name));
        t.f.fileDialogs.answers.push_back(dir.filePath(QLatin1String(c.typed)));
        t.f.fileDialogs.filterAnswers.push_back(c.filter);
        Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Save)->click();
        QVERIFY2(QFileInfo::exists(path), c.name);
        if (!c.expected.isEmpty()) QCOMPARE(Read(path), c.expected);
        // The rows stay as they were, in the plain view, their ratios as bars.
        QCOMPARE(t.Gaps(), gaps);
        QCOMPARE(t.Shown(), GapShownColumns(false, true));
        QVERIFY(t.State().Table().Rows[0].BarE);
    }
    const auto& call = t.f.fileDialogs.calls.back();
    QCOMPARE(call.kind, T("save"));
    QCOMPARE(call.title, T("Sauver l'étude des écarts"));
    QCOMPARE(call.filterIndex, 2);
    QCOMPARE(call.suffix, T("htm"));
    QCOMPARE(DialogNameFilters(call.filter).size(), 5);
    // The word-processor document holds the same cells, row after row.
    QStringList cells;
    for (const QStringList& row : rows) cells << row;
    QStringList paragraphs = OdtParagraphs(dir.filePath(QStringLiteral("e.odt")));
    // The document's own empty paragraphs around the table.
    while (paragraphs.size() > cells.size() && paragraphs.front().isEmpty()) paragraphs.removeFirst();
    while (paragraphs.size() > cells.size() && paragraphs.back().isEmpty()) paragraphs.removeLast();
    QCOMPARE(paragraphs, cells);
    if (GapWorkbookAvailable()) QVERIFY(Read(dir.filePath(QStringLiteral("e.xlsx"))).startsWith("PK"));
    QCOMPARE(t.f.Count(QStringLiteral("info")), 0);
}

// The table comes back exactly as it was: rows, columns, ratio form.
void TestGapViews::failedOrCancelledSaveLeavesTheTable() {
    GapTab t;
    t.Fill(Pattern);
    QTemporaryDir dir;
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::SpeciauxBrises)->click();
    t.ClickHeader(3);
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    const Shown before = Look(t);
    const QString absent = dir.filePath(QStringLiteral("absent/e.htm"));
    const std::pair<QString, int> answers[] = {{QString(), 2},
                                               {absent, 2},
                                               {dir.filePath(QStringLiteral("absent/e.xlsx")), 4},
                                               {dir.filePath(QStringLiteral("absent/e.odt")), 3}};
    for (const auto& [answer, filter] : answers) {
        t.f.fileDialogs.answers.push_back(answer);
        t.f.fileDialogs.filterAnswers.push_back(filter);
        Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Save)->click();
        QCOMPARE(Look(t), before);
    }
    QCOMPARE(t.f.Count(QStringLiteral("info")), 3);
    QVERIFY(t.f.dialogs.calls.back().instruction.startsWith(T("Impossible d'enregistrer l'étude des écarts")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
}

void TestGapViews::printToPdf() {
    GapTab t;
    t.Fill(Pattern);
    QTemporaryDir dir;
    PdfSetup setup;
    t.tab.SetPrintSetup(setup);
    QStringList status;
    QObject::connect(&t.tab, &EtudeEcartsTab::PrintStatus, [&status](const QString& s) { status << s; });
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    // Cancelled: nothing printed, nothing changed.
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Print)->click();
    QCOMPARE(setup.asked, 1);
    QVERIFY(status.isEmpty());
    QVERIFY(t.tab.DescriptifShown());
    setup.file = dir.filePath(QStringLiteral("e.pdf"));
    const std::vector<int> gaps = t.Gaps();
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Print)->click();
    QCOMPARE(status, (QStringList{T("Impression en cours..."), T("Impression terminée")}));
    QVERIFY(Read(setup.file).startsWith("%PDF"));
    QCOMPARE(t.Gaps(), gaps);
    QCOMPARE(t.Shown(), GapShownColumns(false, true));
    // Printed from memory: nothing else in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("e.pdf")});
}

// Printed with a note longer than a line: each printed line stands inside the page and ends where
// a word of the line it comes from ends; the words follow one another as in the lines given, none
// cut.
void TestGapViews::printedLinesBreakBetweenWords() {
    GapTab t;
    t.Fill(Pattern, "Étude globale détaillée des sorties (Écart 0); intervalle [1,26]",
           "Historique des sorties du numéro 7 entre le tirage 1 et le tirage 26, chacune avec l'écart "
           "qui la précède, les écarts brisés et les écarts spéciaux de l'intervalle marqués dans le "
           "descriptif de leur ligne\n(le numéro 7 est sorti 2 fois aprés l'écart 3; soit un ratio de 2/8 [25,00%])");
    const GapStudyState& state = t.State();
    const GapExportRows rows = GapExportCells(state.Table(), t.Gaps(), state.Relatifs);
    const QStringList lines = GapPrintLines(GapExportHeader{state.Title(), state.Note(), QString()}, rows);
    // The printed lines of each sheet, from top to bottom, the pieces of each joined left to right.
    QStringList printed;
    QStringList outside;
    PageImagePrinter printer([&](const QImage&, const QRectF& printable, const std::vector<PrintedText>& texts) {
        std::map<int, std::map<double, QString>> byLine;
        for (const PrintedText& text : texts) {
            byLine[qRound(text.Rect.bottom())][text.Rect.left()] += text.Text;
            if (text.Rect.right() > printable.right() + 1) outside << text.Text;
        }
        for (const auto& [y, pieces] : byLine) {
            QString line;
            for (const auto& [x, piece] : pieces) line += piece;
            printed << line;
        }
    });
    QVERIFY(PrintGapLines(printer, lines));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    // The words given, without the markup of the bold lines.
    QStringList words;
    for (QString line : lines)
        words << line.remove(T(GapStudyTexts::BaliseOuvrante))
                     .remove(T(GapStudyTexts::BaliseFermante))
                     .split(u' ', Qt::SkipEmptyParts);
    QStringList wordsPrinted;
    for (const QString& line : printed) wordsPrinted << line.split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(wordsPrinted, words);
    // The note's first line, wider than the page, went on in the next line.
    const QString noteStart = state.Note().section(u'\n', 0, 0);
    QVERIFY(std::none_of(printed.begin(), printed.end(), [&](const QString& l) { return l.contains(noteStart); }));
    QVERIFY(printed.size() > lines.size());
}

namespace {
// The last status text the widget sent towards the main window's status bar.
struct StatusRecorder : QObject {
    QString text;
    explicit StatusRecorder(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::StatusTip) text = static_cast<QStatusTipEvent*>(e)->tip();
        return false;
    }
};

// A double-click on a cell of the program's gap table, brought in front and scrolled to the cell.
void DoubleClickGapCell(TKenoMainForm& w, int row, int column) {
    EtudeEcartsTab* tab = w.EtudeEcarts();
    w.Pages()->setCurrentWidget(tab);
    auto* view = Widget<QTableView>(tab, EtudeEcartsTabNames::Table);
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The last row of the gap table whose gap broke (TB), or -1.
int LastBrokenRow(const GapTable& table) {
    for (int r = static_cast<int>(table.Rows.size()) - 1; r > 0; --r)
        if (table.Rows[static_cast<size_t>(r)].TB > 0) return r;
    return -1;
}
}  // namespace

void TestGapViews::hintsAndCursor() {
    ProgramCursors::Load(1920, 1080);
    GapTab t;
    t.Fill(Pattern);
    QCoreApplication::processEvents();
    QWidget* viewport = t.Table()->viewport();
    auto hidden = [] {
        QToolTip::hideText();
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    };
    auto over = [&](int row, int column) {
        if (!hidden()) return QStringLiteral("(still shown)");
        MoveOver(viewport, t.Table()->visualRect(t.Table()->model()->index(row, column)).center());
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const GapTableRow& row4 = t.State().Table().Rows[4];
    const GapCellHint expected = GapRowHint(0, row4, 5, t.Rows());
    QCOMPARE(over(4, 0), ShortHint(expected.Hint));
    QVERIFY(expected.Hint.startsWith(T("Pos: 5 [")));
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(over(4, 1), T("Double-clic= Historique de l'écart 4"));
    over(4, 6);
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    // A gap that never broke: no hint on "DateB", the cursor as it was.
    int unbroken = -1;
    for (const GapTableRow& r : t.State().Table().Rows)
        if (!r.Brise) unbroken = r.Ecart;
    QVERIFY(unbroken > 0);
    over(4, 1);
    QVERIFY(over(unbroken, 9).isEmpty());
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    // Headers: what the column means, the absolute trio's words when it shows.
    QHeaderView* header = t.Table()->horizontalHeader();
    auto overHeader = [&](int column) {
        if (!hidden()) return QStringLiteral("(still shown)");
        MoveOver(header->viewport(), QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(overHeader(10), T("Écart relatif actuel de l'écart brisé"));
    Widget<QCheckBox>(&t.tab, EtudeEcartsTabNames::Relatifs)->click();
    QCOMPARE(overHeader(13), T("Écart absolu actuel de l'écart brisé"));
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::DescriptifButton)->click();
    QCOMPARE(overHeader(19), T("Descriptif des écarts spéciaux"));
    // A "Descriptif" cut by its cell shows whole in its hint; one that fits has none of its own.
    int longest = -1;
    for (int r = 0; r < t.Rows(); ++r)
        if (longest < 0 || t.Cell(r, 19).size() > t.Cell(longest, 19).size()) longest = r;
    const QString text = t.Cell(longest, 19);
    QVERIFY(!text.isEmpty());
    t.tab.resize(3 * t.Table()->fontMetrics().horizontalAdvance(text) + 400, 500);
    QCoreApplication::processEvents();
    QVERIFY(t.Table()->columnWidth(19) > t.Table()->fontMetrics().horizontalAdvance(text) + 20);
    QVERIFY(over(longest, 19) != text);
    // A column narrower than the text (the tab cannot be narrowed that far: its tools need more).
    t.Table()->setColumnWidth(19, t.Table()->fontMetrics().horizontalAdvance(text) / 2);
    QVERIFY(t.Table()->columnWidth(19) < t.Table()->fontMetrics().horizontalAdvance(text));
    QCOMPARE(over(longest, 19), text);
    t.tab.resize(900, 500);
    // The status bar's text goes when the pointer leaves the table or its header.
    for (QWidget* part : {viewport, header->viewport()}) {
        StatusRecorder status(part);
        if (part == viewport) over(4, 1);
        else overHeader(10);
        QVERIFY(!status.text.isEmpty());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(part, &leave);
        QVERIFY(status.text.isEmpty());
    }
}

void TestGapViews::doubleClicks() {
    GapTab t;
    t.Fill(Pattern);
    std::vector<GapNavAction> asked;
    QObject::connect(&t.tab, &EtudeEcartsTab::HistoriqueRequested, [&asked](const GapNavAction& a) { asked.push_back(a); });
    auto doubleClick = [&](int row, int column) {
        const QRect cell = t.Table()->visualRect(t.Table()->model()->index(row, column));
        QTest::mouseClick(t.Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t.Table()->viewport(), Qt::LeftButton, {}, cell.center());
    };
    doubleClick(2, 1);
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(asked.back(), (GapNavAction{GapNavAction::Kind::Atteintes, 2, std::nullopt, true, false}));
    doubleClick(2, 6);
    QCOMPARE(asked.size(), size_t(1));
    // The zoom after a sort and while "Brisés" hides rows: the row of the gap, in the table of all gaps.
    Widget<QPushButton>(&t.tab, EtudeEcartsTabNames::Brises)->click();
    t.ClickHeader(1);
    const int row = 1;
    const int gap = t.tab.GapAtRow(row);
    doubleClick(row, 0);
    QCOMPARE(t.Rows(), static_cast<int>(t.State().Table().Rows.size()));
    QCOMPARE(t.tab.CurrentGap(), gap);
    QCOMPARE(asked.size(), size_t(1));
}

// In the program: the Historiques tab comes in front with the draw of the cell in view.
void TestGapViews::doubleClickLeadsToHistoriques() {
    GrillesWindow g;
    QVERIFY(g.ready);
    EtudeEcartsTab* tab = g.w.EtudeEcarts();
    g.w.Pages()->setCurrentWidget(tab);
    const HistoryStudy& study = g.f.session.Historique();
    const GapTable& table = g.f.session.EtudeEcarts().Table();
    QVERIFY(table.Rows.size() > 1);
    const auto doubleClick = [&](int row, int column) { DoubleClickGapCell(g.w, row, column); };
    doubleClick(1, 4);  // "Ea" of gap 1: its latest reach
    QCOMPARE(g.w.Pages()->currentWidget(), g.w.Historiques());
    QCOMPARE(Widget<SpinEdit>(g.w.Historiques(), HistoriquesTabNames::FocusDrawEdit)->Value(),
             static_cast<int>(study.EcartDernierAtteint.ValueOr(1, 0)));
    doubleClick(0, 4);  // gap 0: the latest output
    QCOMPARE(Widget<SpinEdit>(g.w.Historiques(), HistoriquesTabNames::FocusDrawEdit)->Value(),
             study.EtudeTirageSup - study.EtudeEcart);

    // The reaches of the gap are listed there, and the draws at which a broken gap broke.
    HistoriquesTab* h = g.w.Historiques();
    doubleClick(1, GapColumn::TE);
    QCOMPARE(study.EcartHisto, 1);
    QVERIFY(h->Listing() == HistoryListing::Sortis);
    QCOMPARE(Widget<QGroupBox>(h, HistoriquesTabNames::ListingGroup)->title(), T("Écart 1 :"));
    QCOMPARE(Widget<SpinEdit>(h, HistoriquesTabNames::FocusDrawEdit)->Value(),
             static_cast<int>(study.EcartDernierAtteint.ValueOr(1, 0)));
    const int broken = LastBrokenRow(table);
    QVERIFY(broken > 0);
    doubleClick(broken, GapColumn::TB);
    QCOMPARE(g.w.Pages()->currentWidget(), h);
    QCOMPARE(study.EcartHisto, broken);
    QVERIFY(h->Listing() == HistoryListing::Brises);
    QVERIFY(Widget<QRadioButton>(h, HistoriquesTabNames::BrisesRadio)->isChecked());
    QVERIFY(Widget<QCheckBox>(h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
    QCOMPARE(Widget<QGroupBox>(h, HistoriquesTabNames::ListingGroup)->title(), T("Écart %1 :").arg(broken));
    const int listed = study.DrawCount() - static_cast<int>(study.HistoLignesBrises.size());
    QCOMPARE(Widget<QTableView>(h, HistoriquesTabNames::Table)->model()->rowCount(), listed);
    QCOMPARE(listed, table.Rows[static_cast<size_t>(broken)].TB);
}

// In the program: the labels line of a text save writes each figure of the Historiques header
// under the caption shown beside it, after the study and after each listing of a gap.
void TestGapViews::savedLabelsFollowTheHistoriquesHeader() {
    GrillesWindow g;
    QVERIFY(g.ready);
    EtudeEcartsTab* tab = g.w.EtudeEcarts();
    HistoriquesTab* h = g.w.Historiques();
    const HistoryStudy& study = g.f.session.Historique();
    const GapTable& table = g.f.session.EtudeEcarts().Table();
    const int broken = LastBrokenRow(table);
    QVERIFY(broken > 0);
    const auto doubleClick = [&](int row, int column) { DoubleClickGapCell(g.w, row, column); };
    // The figure shown under the header's caption i (0..4).
    auto figure = [h](int i) { return Widget<QLabel>(h, HistoriquesTabNames::FigureLabels[i])->text(); };
    QTemporaryDir dir;
    struct Case {
        const char* what;
        int row, column;  // the cell double-clicked first; -1: none
        std::array<const char*, 5> captions;  // the header's two-line captions, on one line
    };
    const Case cases[] = {
        {"study", -1, -1, {"Ecart Actuel", "Ecart Max", "Ecart Moyen", "Suite Actuelle", "Suite Max"}},
        {"Sortis", 1, GapColumn::TE, {"Ecart Actuel", "Ecart Max", "Ecart Moyen", "Suite R Actuelle", "Suite R Max"}},
        {"Brisés", broken, GapColumn::TB, {"Brisé Actuel", "Brisé Max", "Brisé Moyen", "Suite R Actuelle", "Suite R Max"}},
    };
    for (const Case& c : cases) {
        if (c.row >= 0) doubleClick(c.row, c.column);
        if (c.row < 0) {
            // Right after the study the header holds the study's own figures.
            QCOMPARE(figure(0), QString::number(study.EtudeEcart));
            QCOMPARE(figure(1), QString::number(study.EtudeEcartMax));
            QCOMPARE(figure(3), QString::number(study.EtudeSuite));
            QCOMPARE(figure(4), QString::number(study.EtudeSuiteMax));
        }
        QStringList pairs;
        for (int i = 0; i < 5; ++i) pairs << T(c.captions[size_t(i)]) + u'=' + figure(i);
        const QString path = dir.filePath(QStringLiteral("%1.txt").arg(c.row));
        g.f.fileDialogs.answers.push_back(path);
        g.f.fileDialogs.filterAnswers.push_back(1);
        g.w.Pages()->setCurrentWidget(tab);
        Widget<QPushButton>(tab, EtudeEcartsTabNames::Save)->click();
        // Title, blank, note (its lines), blank, labels line.
        const QStringList lines = QString::fromUtf8(Read(path)).split(QStringLiteral("\r\n"));
        QVERIFY2(lines.contains(pairs.join(QStringLiteral(", "))), c.what);
    }
}

QTEST_MAIN(TestGapViews)
#include "test_gap_views.moc"
