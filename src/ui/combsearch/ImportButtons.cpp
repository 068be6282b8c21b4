#include "combsearch/ImportButtons.h"

#include "combsearch/CombSearchTexts.h"
#include "combsearch/IntervalControls.h"
#include "widgets/Hints.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }
}  // namespace

ImportButtons::ImportButtons(QWidget& resultats, QWidget& systemes, IntervalControls& controls)
    : QObject(&controls), m_controls(controls) {
    setObjectName(QStringLiteral("ImportButtons"));
    m_boardGroup = resultats.findChild<QWidget*>(QStringLiteral("GroupBox2"));
    QWidget* board = m_boardGroup ? m_boardGroup->parentWidget() : &resultats;
    m_groupBox12 = new QGroupBox(Tr(CombSearchTexts::ImportGrillesGroup), board);
    m_groupBox12->setObjectName(QStringLiteral("GroupBox12"));
    m_groupBox12->setGeometry(626, 92, 150, 62);
    for (int k = 2; k <= 10; ++k) {
        auto* r = new QRadioButton(QString::number(k), m_groupBox12);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(13 + k));
        const int i = k - 2;
        r->setGeometry(6 + 29 * (i % 5), 18 + 20 * (i / 5), 29, 18);
        m_sizes[std::size_t(i)] = r;
    }
    m_sizes[4]->setChecked(true);
    m_button89 = new QPushButton(Tr(CombSearchTexts::ImportGrillesCaption), board);
    m_button89->setObjectName(QStringLiteral("Button89"));
    m_button89->setGeometry(626, 184, 150, 44);
    m_button89->setText(Tr(CombSearchTexts::ImportGrillesCaption).replace(QStringLiteral(" vers "), QStringLiteral("\nvers ")));
    SetHint(m_button89, Tr(CombSearchTexts::ImportGrillesHint));
    connect(m_button89, &QPushButton::clicked, this, &ImportButtons::Button89Click);
    FollowBoard();
    if (m_boardGroup) m_boardGroup->installEventFilter(this);

    QWidget* importer = systemes.findChild<QWidget*>(QStringLiteral("Button83"));
    m_button84 = new QPushButton(Tr(CombSearchTexts::ImportSystemeCaption), importer ? importer->parentWidget() : &systemes);
    m_button84->setObjectName(QStringLiteral("Button84"));
    // The two imports of the system share the row of "Importer vers Grilles".
    if (importer) {
        const QRect row = importer->geometry();
        const int half = (row.width() - 4) / 2;
        importer->setGeometry(row.x(), row.y(), half, row.height());
        m_button84->setGeometry(row.x() + half + 4, row.y(), row.width() - half - 4, row.height());
    } else {
        m_button84->setGeometry(8, 490, 294, 28);
    }
    SetHint(m_button84, Tr(CombSearchTexts::ImportSystemeHint));
    m_button84->installEventFilter(this);
    connect(m_button84, &QPushButton::clicked, this, &ImportButtons::Button84Click);
}

// Shown in the free choice of grids only, and disabled with no grid left, like the random grids.
void ImportButtons::FollowBoard() {
    if (!m_boardGroup) return;
    const bool shown = !m_boardGroup->isHidden();
    m_groupBox12->setVisible(shown);
    m_button89->setVisible(shown);
    m_groupBox12->setEnabled(m_boardGroup->isEnabled());
    m_button89->setEnabled(m_boardGroup->isEnabled());
}

// Half a row is narrow for the caption: the font shrinks until it fits, whatever the scale.
void ImportButtons::FitButton84() {
    QFont f = m_button84->font();
    const QString text = m_button84->text().remove(u'&');
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > m_button84->width() - 10)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != m_button84->font()) m_button84->setFont(f);
}

bool ImportButtons::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_button84 && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) FitButton84();
    if (watched == m_boardGroup &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent || e->type() == QEvent::EnabledChange))
        FollowBoard();
    return QObject::eventFilter(watched, e);
}

void ImportButtons::Button89Click() {
    int k = 6;
    for (int i = 0; i < 9; ++i)
        if (m_sizes[std::size_t(i)]->isChecked()) {
            k = i + 2;
            break;
        }
    m_controls.ImportGrilles(k);
}

void ImportButtons::Button84Click() { m_controls.ImportSysteme(); }
