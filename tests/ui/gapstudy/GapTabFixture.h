#pragma once

#include "../../core/gapstudy/GapStudyTestSupport.h"
#include "../../support/GrillesWindow.h"
#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"

#include "gapstudy/EtudeEcartsTab.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "gapstudy/GapCellStyle.h"
#include "gapstudy/GapStudyState.h"
#include "history/HistoriquesTab.h"
#include "history/HistoryRun.h"
#include "session/Session.h"
#include "widgets/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace gaptab {

inline QString T(const char* text) { return QString::fromUtf8(text); }

// The tab alone over a session whose draws and history study are made here.
struct GapTab {
    ProgramFixture f;
    EtudeEcartsTab tab{f.session, f.Get()};
    gaptest::Study study;

    GapTab() {
        tab.resize(900, 500);
        tab.show();
    }
    GapStudyState& State() { return f.session.EtudeEcarts(); }
    QTableView* Table() const { return Widget<QTableView>(&tab, EtudeEcartsTabNames::Table); }
    int Rows() const { return Table()->model()->rowCount(); }
    QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
    std::vector<int> Gaps() const {
        std::vector<int> v;
        for (int r = 0; r < Rows(); ++r) v.push_back(tab.GapAtRow(r));
        return v;
    }
    std::vector<int> Shown() const {
        std::vector<int> v;
        for (int c = 0; c < 20; ++c)
            if (!Table()->isColumnHidden(c)) v.push_back(c);
        return v;
    }
    // The study of the item whose outputs are the 'x' of pattern, over draws 1..size.
    void Fill(const char* pattern, const char* title = "Titre", const char* note = "Note") {
        study = gaptest::StudyOf(gaptest::Occurs(pattern));
        f.session.Draws().DrawTable = gaptest::DatedTable(static_cast<int>(study.Sup));
        HistoryStudy& h = f.session.Historique();
        static_cast<GapHistoryMaps&>(h) = study.Scan;
        h.EtudeTirageInf = study.Inf;
        h.EtudeTirageSup = study.Sup;
        h.RelatifEnSuspens = 0;
        for (GapMap& m : h.EcartsSpeciaux) m.Clear();
        tab.FillGapStudyTable(GapStudyHandOver{T(title), T(note), study.Input});
    }
    void ClickHeader(int column) {
        QHeaderView* header = Table()->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // The tooltip shown over the cell (row, column).
    QString Balloon(int row, int column) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return QStringLiteral("(still shown)");
        const QRect cell = Table()->visualRect(Table()->model()->index(row, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(), Table()->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(Table()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// Gaps broken: 0 (twice), 1, 2, 4, 6; the current gap 3.
inline constexpr char Pattern[] = "x.x..xx....x..x......xx...";

}  // namespace gaptab
