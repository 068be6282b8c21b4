#include "app/ControlFonts.h"

#include "analyses/AnalysesTabNames.h"
#include "app/ControlFontTable.h"
#include "app/FontSizes.h"
#include "grids/SystemesTabNames.h"
#include "widgets/ControlLookup.h"

#include <QComboBox>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Texts that the free fonts, wider than the design's, would cut at the design's size in the space
// the design gives them: they keep the size the window's scaling gave them.
// (Labels that draw a text too wide in a smaller size take the table's size.)
constexpr const char* KeptSizes[] = {
    AnalysesTabNames::Heading,                                           // Analyses: the three-line title
    SystemesTabNames::GuaranteeLabel, SystemesTabNames::ShownGridLabel,  // Systèmes: the guarantee, the grid shown
};

bool KeepsItsSize(const QString& name) {
    return std::any_of(std::begin(KeptSizes), std::end(KeptSizes),
                       [&](const char* kept) { return name == QLatin1String(kept); });
}

void SetFont(QWidget& w, const char* family, int points) {
    QFont f = w.font();
    if (family) f.setFamily(QString::fromLatin1(family));
    f.setPointSize(std::max(1, points));
    w.setFont(f);
}

// A widget with a style sheet does not follow its parent's family: it is given it.
void FollowFamily(QWidget& parent) {
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w->testAttribute(Qt::WA_StyleSheet) &&
            !(w->font().resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved))) {
            QFont f = w->font();
            f.setFamily(parent.font().family());
            w->setFont(f);
        }
        FollowFamily(*w);
    }
}

// The open tab's caption in the design's face, in bold, at the size of the others. Its rule leads
// the bar's style sheet, which a theme's rules follow; the style sizes the tab for it.
void ShowOpenTabInItsFace(QTabBar& bar) {
    const QString rule = QStringLiteral("QTabBar::tab:selected { font-family: \"%1\"; font-weight: bold; }")
                             .arg(QLatin1String(ActiveTabFontFamily));
    if (!bar.styleSheet().startsWith(rule)) bar.setStyleSheet(rule + bar.styleSheet());
}

}  // namespace

void ApplyControlFonts(QMainWindow& window, QTabWidget& pages, const ScaleFactors& scale) {
    SetFont(window, WindowFontFamily, ControlFontSize(WindowFontNominal, scale));
    SetFont(*window.statusBar(), StatusBarFontFamily, ControlFontSize(WindowFontNominal, scale));
    // The pages inherit the page control's font: the design's family and size of every control
    // that has no other.
    SetFont(pages, ControlFontFamily, ControlFontSize(PageControlFontNominal, scale));
    ShowOpenTabInItsFace(*pages.tabBar());
    FollowFamily(window);
    // The table names the main window's own controls: a dialog it owns may reuse a name
    // (the draw filter's "Décocher" of the dates shares a number button's) and keeps its own sizes.
    for (const NominalFont& n : NominalFontSizes()) {
        if (KeepsItsSize(n.Name)) continue;
        SetFont(*static_cast<QWidget*>(RequireControl(window, n.Name, QWidget::staticMetaObject)), nullptr,
                ControlFontSize(n.Size, scale));
    }
    // The controls the design draws in a face of their own, with its weight.
    for (const DesignFace& d : DesignFaces()) {
        auto* w = static_cast<QWidget*>(RequireControl(window, d.Name, QWidget::staticMetaObject));
        QFont f = w->font();
        f.setFamily(QString::fromLatin1(d.Family));
        f.setBold(d.Bold);
        w->setFont(f);
    }
    // A combo box keeps the smallest width it measured in its first font: one that a layout places
    // is given the width of its longest item in the font it now has.
    for (QComboBox* c : window.findChildren<QComboBox*>()) {
        const QWidget* parent = c->parentWidget();
        if (parent && parent->layout()) c->setMinimumWidth(c->sizeHint().width());
    }
}
