#include "app/ThemeStyles.h"

#include "draws/Contrast.h"
#include "widgets/Colors.h"
#include "widgets/ReadableTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

QString Name(uint32_t bgr) { return FromBgr(bgr).name(); }

constexpr QLatin1StringView kThemeMarker("/*theme*/");

// Each call replaces what the previous one added, after the widget's own rules.
void SetThemeRules(QWidget* w, const QString& rules) {
    QString sheet = w->styleSheet();
    const int at = sheet.indexOf(kThemeMarker);
    if (at >= 0) sheet.truncate(at);
    w->setStyleSheet(rules.isEmpty() ? sheet : sheet + kThemeMarker + rules);
}

// The colour a theme put in place of a label's navy font.
constexpr char kNavyBecame[] = "kenoNavyBecame";

// The labels of the window given a navy font take the colour a strong theme gives navy, and are
// navy again without one. A label coloured otherwise since is left to whoever coloured it.
void RecolourNavyLabels(QWidget* window, const Themes::ControlStyles& styles) {
    const QColor navy = FromBgr(Themes::Navy);
    const QColor target = FromBgr(styles.NavyFontTo.value_or(Themes::Navy));
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->window() != window) continue;
        const QVariant became = l->property(kNavyBecame);
        const auto wasNavy = [&](const QColor& c) {
            return c == navy || (became.isValid() && c == became.value<QColor>());
        };
        if (!wasNavy(GivenTextColour(l, QPalette::Active))) {
            l->setProperty(kNavyBecame, QVariant());
            continue;
        }
        l->setProperty(kNavyBecame, target == navy ? QVariant() : QVariant(target));
        QPalette p = l->palette();
        const QPalette::ColorRole role = l->foregroundRole();
        bool changed = false;
        if (GivenTextColour(l, QPalette::Active) != target) {
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, role, target);
            changed = true;
        }
        if (const QColor disabled = GivenTextColour(l, QPalette::Disabled); wasNavy(disabled) && disabled != target) {
            p.setColor(QPalette::Disabled, role, target);
            changed = true;
        }
        if (changed) l->setPalette(p);
    }
}

}  // namespace

QPalette WithControlFonts(QPalette palette, const Themes::ControlStyles& styles) {
    if (!styles.BlackFontTo) return palette;
    const QColor light = FromBgr(*styles.BlackFontTo);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) palette.setColor(g, QPalette::WindowText, light);
    return palette;
}

void ApplyControlStyles(QWidget* window, QTabWidget* pages, QStatusBar* bar, const Themes::ControlStyles& styles) {
    const QString tab = Name(styles.TabBorder);
    if (pages) {
        // Only the tabs: a style sheet on the notebook itself would reach every page's controls.
        SetThemeRules(pages->tabBar(),
                      // The border takes a pixel of the padding: the captions keep the window's width.
                      // The open tab shows on the ground of fields, in their text colour: a strong
                      // theme's light window text would not read there.
                      QStringLiteral("QTabBar::tab { border: 1px solid %1; padding: 2px 5px; background: palette(button); }"
                                     "QTabBar::tab:selected { background: palette(base); color: palette(text); }")
                          .arg(tab));
    }
    if (bar) {
        // The panels stand apart, each in a line of the palette's shadow that reads on the bar's
        // ground, their texts off the lines.
        const QPalette palette = QApplication::palette();
        const uint32_t ground =
            styles.StatusBarDark ? styles.Border.value_or(0) : ToBgr(palette.color(QPalette::Window));
        const QString panels = QStringLiteral("QStatusBar QLabel { border: 1px solid %1; padding: 0px 3px; }")
                                   .arg(Name(ReadableFont(ToBgr(palette.color(QPalette::Dark)), ground)));
        SetThemeRules(bar, styles.StatusBarDark
                               ? QStringLiteral("QStatusBar, QStatusBar QLabel { background: %1; color: %2; }")
                                         .arg(Name(ground), Name(styles.BlackFontTo.value_or(0xFFFFFF))) +
                                     panels
                               : panels);
    }
    // Without a theme the group boxes keep the platform's own frame and caption: a style sheet
    // would take their frame and ground away. A theme given before leaves them.
    if (!styles.Border)
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            if (g->window() == window && g->styleSheet().contains(kThemeMarker)) SetThemeRules(g, QString());
    if (styles.Border) {
        // Under a theme the pages show the theme's window colour itself, the ground that the
        // group boxes' captions are made readable on.
        const uint32_t ground = ToBgr(QApplication::palette().color(QPalette::Window));
        if (pages)
            for (int i = 0; i < pages->count(); ++i) pages->widget(i)->setAutoFillBackground(true);
        // The caption, a line of the box's font high, stands half in the margin above the frame:
        // the contents start below it.
        for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
            // A dialog's boxes stand on the dialog's own ground, not on the window's colour.
            if (g->window() != window) continue;
            const int line = g->fontMetrics().height();
            SetThemeRules(g, QStringLiteral("QGroupBox { border: 1px solid %1; margin-top: %3px; padding-top: %4px; }"
                                            "QGroupBox::title { subcontrol-origin: margin; left: 6px; color: %2; }")
                                 .arg(Name(*styles.Border), Name(ReadableFont(styles.GroupBoxFont, ground)))
                                 .arg(line / 2)
                                 .arg(line - line / 2 + 2));
        }
    }
    if (styles.Accent) {
        // The mark of a checked box or radio button takes the accent.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
            QPalette p = b->palette();
            p.setColor(QPalette::Highlight, FromBgr(*styles.Accent));
            b->setPalette(p);
        }
    }
    RecolourNavyLabels(window, styles);
    // Every text on the ground it now has.
    MakeTextsReadable(window);
}
