#include "combsearch/ImportButtons.h"

#include "combsearch/CombSearchTexts.h"
#include "combsearch/ImportButtonsNames.h"
#include "combsearch/IntervalControls.h"
#include "draws/ResultatsTab.h"
#include "session/Session.h"
#include "widgets/Hints.h"
#include "widgets/SizeRadios.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }
}  // namespace

ImportButtons::ImportButtons(ResultatsBoard& board, const Session& session, IntervalControls& controls)
    : QObject(&controls), m_session(session), m_controls(controls) {
    setObjectName(QLatin1String(ImportButtonsNames::Controls));
    QWidget* surface = board.Surface();
    m_sizeGroup = new QGroupBox(Tr(CombSearchTexts::ImportGrillesGroup), surface);
    m_sizeGroup->setObjectName(QLatin1String(ImportButtonsNames::SizeGroup));
    // Beside the random sizes, as wide, above the random grids' button; the button below the
    // counters of the grid and above "Terminer".
    m_sizeGroup->setGeometry(QRect(QPoint(550, 92), SizeRadiosGroupSize));
    for (int k = 2; k <= 10; ++k) {
        const int i = k - 2;
        auto* r = new QRadioButton(QString::number(k), m_sizeGroup);
        r->setObjectName(QLatin1String(ImportButtonsNames::SizeButtons[i]));
        r->setGeometry(SizeRadioPlace(k));
        m_sizeButtons[std::size_t(i)] = r;
    }
    m_sizeButtons[4]->setChecked(true);
    m_importGrillesButton = new QPushButton(Tr(CombSearchTexts::ImportGrillesCaption), surface);
    m_importGrillesButton->setObjectName(QLatin1String(ImportButtonsNames::ImportGrillesButton));
    m_importGrillesButton->setGeometry(626, 268, 150, 36);
    m_importGrillesButton->setText(
        Tr(CombSearchTexts::ImportGrillesCaption).replace(QStringLiteral(" vers "), QStringLiteral("\nvers ")));
    SetHint(m_importGrillesButton, Tr(CombSearchTexts::ImportGrillesHint));
    connect(m_importGrillesButton, &QPushButton::clicked, this, &ImportButtons::ImportGrillesClick);
    connect(&session, &Session::BoardModeChanged, this, &ImportButtons::FollowBoard);
    FollowBoard();
}

// Shown in the free choice of grids only, and disabled with no grid left, like the random grids.
void ImportButtons::FollowBoard() {
    const SaisieGrilles& saisie = m_session.Saisie();
    const bool shown = saisie.IsOn() && saisie.Kind() == SaisieKind::ChoixLibre;
    const bool enabled = !saisie.IsOn() || saisie.NbGrilles() > 0;
    m_sizeGroup->setVisible(shown);
    m_importGrillesButton->setVisible(shown);
    m_sizeGroup->setEnabled(enabled);
    m_importGrillesButton->setEnabled(enabled);
}

void ImportButtons::ImportGrillesClick() {
    int k = 6;
    for (int i = 0; i < 9; ++i)
        if (m_sizeButtons[std::size_t(i)]->isChecked()) {
            k = i + 2;
            break;
        }
    m_controls.ImportGrilles(k);
}
