#pragma once

#include "draws/ResultatsTabNames.h"
#include "app/TKenoMainForm.h"
#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"
#include "grids/GrillesPanel.h"
#include "ProgramFixture.h"
#include "Widgets.h"
#include "BoardControls.h"
#include "grids/GrillesPanelNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <initializer_list>
#include <vector>

inline QString U(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

inline GrilleRecord Grille(double code, const std::vector<int>& numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers) g.Numbers[static_cast<size_t>(g.Count++)] = static_cast<std::uint8_t>(n);
    return g;
}

inline GrilleList List(std::initializer_list<GrilleRecord> grids) {
    GrilleList list;
    for (const GrilleRecord& g : grids) list.Append(g);
    return list;
}

// The main window after its start-up and first show, on the built-in draws: the board shows draw
// 100 (row 99), the latest date of the picker is 5 November 2022.
struct GrillesWindow {
    MainWindowFixture f;
    TKenoMainForm& w = f.w;
    ResultatsTab* tab = nullptr;
    GrillesPanel* p = nullptr;
    bool ready = false;

    // On the shipped settings (or the given text), scaled for the fixture's screen or the given one.
    explicit GrillesWindow(const QByteArray* settings = nullptr, const ScreenMeasures* screen = nullptr) : f(settings) {
        if (screen) f.platform.screen = *screen;
        f.clock.now = QDateTime(QDate(2022, 11, 5), QTime(9, 0), Qt::UTC);
        if (!w.FormCreate()) return;
        tab = w.Resultats();
        p = w.Grilles();
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        ready = done.wait(3000);
    }
    GrilleStore& Store() { return f.session.Grilles(); }
    BoardState& Board() { return f.session.Board(); }
    const DrawRecord& Draw(int row) { return f.session.Draws().DrawTable.Row(row); }
    // The first k numbers of a draw, and k numbers that it does not hold.
    std::vector<int> Drawn(int row, int k) { return {Draw(row).Numeros, Draw(row).Numeros + k}; }
    std::vector<int> NotDrawn(int row, int k) {
        std::vector<int> out;
        for (int n = 1; n <= 70 && static_cast<int>(out.size()) < k; ++n)
            if (!f.session.Draws().DrawTable.Mask(row).Has(n)) out.push_back(n);
        return out;
    }
    // A control of the board, by its objectName.
    template <class T>
    T* Child(const QString& name) const {
        return Widget<T>(tab, name);
    }
    template <class T>
    T* Child(const char* name) const {
        return Widget<T>(tab, name);
    }
    // The stake buttons of grid entry, 0..4 from the first amount of the stake table.
    QRadioButton* StakeButton(int s) const { return Child<QRadioButton>(GrillesPanelNames::StakeButtons[s]); }
    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void TypeDraw(const QString& number) {
        Widget<QLineEdit>(tab, ResultatsTabNames::EditTirGlob)->selectAll();
        QTest::keyClicks(Widget<QLineEdit>(tab, ResultatsTabNames::EditTirGlob), number);
    }
    void TypeGrille(const QString& number) {
        QLineEdit* edit = Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit);
        edit->selectAll();
        QTest::keyClicks(edit, number);
    }
    NumberMask Pressed() const {
        NumberMask m;
        for (int n = 1; n <= 70; ++n)
            if (NumberButton(tab, n)->isChecked()) m.Set(n);
        return m;
    }
    int Infos() const { return f.Count("info"); }
    QString LastInfo() const {
        for (auto it = f.dialogs.calls.rbegin(); it != f.dialogs.calls.rend(); ++it)
            if (it->kind == "info") return it->instruction;
        return QString();
    }
};

inline NumberMask MaskOf(const std::vector<int>& numbers) {
    NumberMask m;
    for (int n : numbers) m.Set(n);
    return m;
}

// The font colour a label of the grid was given.
inline bool LabelColoured(const QLabel* l, const char* colour) {
    return l->styleSheet().contains(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}
