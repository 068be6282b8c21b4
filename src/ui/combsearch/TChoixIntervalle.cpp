#include "combsearch/TChoixIntervalle.h"

#include "app/DialogService.h"
#include "app/Scaling.h"
#include "app/WidgetScaling.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/TChoixIntervalleNames.h"
#include "draws/DrawTable.h"
#include "widgets/Hints.h"
#include "widgets/ReadableTexts.h"
#include "widgets/TUpDown.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {
using namespace CombSearchTexts;
namespace Names = TChoixIntervalleNames;
QString Tr(const char* text) { return QString::fromUtf8(text); }

QLabel* BoldLabel(const QString& text, QWidget* parent, const char* name, int pointSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPointSize(pointSize);
    l->setFont(f);
    return l;
}

QString ButtonStyle(int r, int g, int b) {
    return QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); }").arg(r).arg(g).arg(b);
}
}  // namespace

TChoixIntervalle::TChoixIntervalle(QWidget* parent) : TFormC(parent) {
    setObjectName(QLatin1String(Names::Dialog));
    setWindowTitle(Tr(IntervalDialogCaption));
    setFixedSize(481, 313);
    SetPaintedGround(this, QColor(151, 219, 255), QColor(236, 249, 255));

    m_labelTirages = BoldLabel(QStringLiteral("Statistiques sur 2000 Tirages\ndu\nau"), this, Names::LabelTirages, 14);
    m_labelTirages->setGeometry(33, 10, 415, 98);
    m_labelTirages->setAlignment(Qt::AlignCenter);
    m_labelTirages->setStyleSheet(QStringLiteral("QLabel { color: navy; }"));

    m_lowerLabel = BoldLabel(Tr(IntervalLowerLabel), this, Names::LowerLabel, 14);
    m_lowerLabel->setGeometry(20, 124, 230, 28);
    m_lowerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_upperLabel = BoldLabel(Tr(IntervalUpperLabel), this, Names::UpperLabel, 14);
    m_upperLabel->setGeometry(20, 166, 230, 28);
    m_upperLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_lower = new QLineEdit(this);
    m_lower->setObjectName(QLatin1String(Names::Lower));
    m_lower->setGeometry(260, 124, 72, 28);
    m_lowerUpDown = new TUpDown(m_lower, this);
    m_lowerUpDown->setObjectName(QLatin1String(Names::LowerUpDown));
    m_lowerUpDown->setGeometry(332, 124, 16, 28);
    m_upper = new QLineEdit(this);
    m_upper->setObjectName(QLatin1String(Names::Upper));
    m_upper->setGeometry(260, 166, 72, 28);
    m_upperUpDown = new TUpDown(m_upper, this);
    m_upperUpDown->setObjectName(QLatin1String(Names::UpperUpDown));
    m_upperUpDown->setGeometry(332, 166, 16, 28);
    for (QLineEdit* e : {m_lower, m_upper}) {
        e->setMaxLength(5);
        e->setAlignment(Qt::AlignRight);
        SetHint(e, Tr(IntervalFieldHint));
        e->installEventFilter(this);
    }
    for (TUpDown* u : {m_lowerUpDown, m_upperUpDown}) u->SetRange(1, 1);
    m_lower->setText(QStringLiteral("1"));
    m_upper->setText(QStringLiteral("1"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QLatin1String(Names::Ok));
    m_ok->setDefault(true);
    m_ok->setStyleSheet(ButtonStyle(192, 220, 192));
    m_ok->setGeometry(130, 220, 100, 30);
    m_cancel = new QPushButton(QStringLiteral("Annuler"), this);
    m_cancel->setObjectName(QLatin1String(Names::Cancel));
    m_cancel->setStyleSheet(ButtonStyle(255, 183, 193));
    m_cancel->setGeometry(250, 220, 100, 30);
    connect(m_ok, &QPushButton::clicked, this, &TChoixIntervalle::OkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &TChoixIntervalle::CancelClicked);

    m_rappel = new QLabel(Tr(IntervalRappel), this);
    m_rappel->setObjectName(QLatin1String(Names::Rappel));
    QFont underlined = m_rappel->font();
    underlined.setUnderline(true);
    m_rappel->setFont(underlined);
    m_rappel->setGeometry(20, 276, 60, 20);
    m_rappelText = new QLabel(Tr(IntervalRappelText), this);
    m_rappelText->setObjectName(QLatin1String(Names::RappelText));
    m_rappelText->setGeometry(80, 276, 380, 20);

    connect(m_lower, &QLineEdit::textChanged, this, [this] { FieldEdited(m_lower, true); });
    connect(m_upper, &QLineEdit::textChanged, this, [this] { FieldEdited(m_upper, false); });
}

void TChoixIntervalle::Prepare(const DrawTable& table, int tirageInf, int tirageSup, const ScaleFactors& scale) {
    m_table = &table;
    if (!m_scaled) {
        m_scaled = true;
        const double a = 1.3 * scale.EchelleDialogue;
        ScaleDialogTree(this, int(std::lround(100 * a)), 100);
        setFixedSize(ScaleDesign(481, a), ScaleDesign(313, a));
        for (QLabel* label : {m_labelTirages, m_lowerLabel, m_upperLabel}) {
            QFont f = label->font();
            f.setPointSize(ScaleFontSize(14, a * scale.EchelleFonte));
            label->setFont(f);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{m_lower, m_upper, m_rappelText, m_rappel, m_ok, m_cancel}) {
            QFont f = w->font();
            f.setPointSize(ScaleFontSize(10, a * scale.EchelleFonte));
            w->setFont(f);
        }
        if (m_ok->height() < 30)
            for (QPushButton* b : {m_ok, m_cancel}) b->resize(b->width(), 30);
    }
    if (m_position) move(*m_position);
    m_model.Show(tirageInf, tirageSup, table.Count());
    ShowModel();
}

void TChoixIntervalle::ShowModel() {
    m_showing = true;
    for (TUpDown* u : {m_lowerUpDown, m_upperUpDown}) u->SetRange(IntervalDialogModel::Minimum, m_model.Maximum());
    m_lowerUpDown->SetPosition(m_model.LoValue());
    m_upperUpDown->SetPosition(m_model.HiValue());
    if (m_lower->text() != m_model.LoText()) m_lower->setText(m_model.LoText());
    if (m_upper->text() != m_model.HiText()) m_upper->setText(m_model.HiText());
    if (m_table) m_labelTirages->setText(IntervalDialogTitle(*m_table, m_model.LoValue(), m_model.HiValue()));
    m_showing = false;
}

void TChoixIntervalle::FieldEdited(QLineEdit* edit, bool lower) {
    if (m_showing) return;
    if (lower) m_model.SetLoText(edit->text());
    else m_model.SetHiText(edit->text());
    ShowModel();
}

void TChoixIntervalle::OkClicked() {
    switch (m_model.PressOk()) {
    case IntervalDialogModel::OkOutcome::Unchanged: QDialog::reject(); break;
    case IntervalDialogModel::OkOutcome::Apply: accept(); break;
    case IntervalDialogModel::OkOutcome::Inverted: ShowInexact(); break;
    }
}

void TChoixIntervalle::CancelClicked() {
    m_model.PressCancel();
    QDialog::reject();
}

// Escape presses "Annuler".
void TChoixIntervalle::reject() { CancelClicked(); }

// The plain message box with its error icon, over the dialog.
void TChoixIntervalle::ShowInexact() {
    auto* box = new QMessageBox(QMessageBox::Critical, Tr(IntervalInexactTitle), Tr(IntervalInexact), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The close box: refused while OK stands on an inverted interval.
void TChoixIntervalle::closeEvent(QCloseEvent* e) {
    if (!m_model.MayClose()) {
        ShowInexact();
        e->ignore();
        return;
    }
    m_model.PressCancel();
    TFormC::closeEvent(e);
}

void TChoixIntervalle::hideEvent(QHideEvent* e) {
    m_position = pos();
    TFormC::hideEvent(e);
}

// Digits are typed over the selected text; Delete, Backspace and the signs change nothing, and a
// click selects the whole text.
bool TChoixIntervalle::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_lower || watched == m_upper) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Plus ||
                k->key() == Qt::Key_Minus)
                return true;
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
                QLineEdit* edit = static_cast<QLineEdit*>(watched);
                const int v = (edit == m_lower ? m_model.LoValue() : m_model.HiValue()) + (k->key() == Qt::Key_Up ? 1 : -1);
                if (v >= IntervalDialogModel::Minimum && v <= m_model.Maximum()) edit->setText(QString::number(v));
                return true;
            }
            const QString text = k->text();
            if (!text.isEmpty() && text.front().isPrint() && !text.front().isDigit()) return true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            static_cast<QLineEdit*>(watched)->selectAll();
        }
    }
    return TFormC::eventFilter(watched, e);
}

void TChoixIntervalle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintGround(this, p);
}
