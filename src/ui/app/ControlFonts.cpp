#include "app/ControlFonts.h"

#include "app/FontSizes.h"

#include <QWidget>

namespace {

void SetPoints(QWidget* w, int points) {
    QFont f = w->font();
    f.setPointSize(std::max(1, points));
    w->setFont(f);
}

}  // namespace

void ApplyControlFonts(QWidget* window, const ScaleFactors& scale) {
    if (auto* bar = window->findChild<QWidget*>(QStringLiteral("StatusBar1")))
        SetPoints(bar, ControlFontSize(WindowFontNominal, scale));
    if (auto* pages = window->findChild<QWidget*>(QStringLiteral("PageControl1")))
        SetPoints(pages, ControlFontSize(PageControlFontNominal, scale));
    for (const NominalFont& n : NominalFontSizes())
        for (QWidget* w : window->findChildren<QWidget*>(n.Name)) SetPoints(w, ControlFontSize(n.Size, scale));
}
