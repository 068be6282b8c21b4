#include "combsearch/TTriEcartAvanceBox.h"

#include "app/Scaling.h"
#include "app/WidgetScaling.h"
#include "combsearch/TTriEcartAvanceBoxNames.h"
#include "widgets/ReadableTexts.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

namespace {
namespace Names = TTriEcartAvanceBoxNames;
QString Tr(const char* text) { return QString::fromUtf8(text); }

QLabel* Title(const char* text, int y, const char* name, QWidget* parent) {
    auto* l = new QLabel(Tr(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(0, y, 480, 24);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(14);
    l->setFont(f);
    return l;
}
}  // namespace

TTriEcartAvanceBox::TTriEcartAvanceBox(QWidget* parent) : TFormC(parent) {
    setObjectName(QLatin1String(Names::Dialog));
    setWindowTitle(Tr("Tri par Ecart Avancé"));
    setFixedSize(480, 363);
    SetPaintedGround(this, QColor(139, 231, 231), QColor(209, 245, 245));
    m_sizeTitle = Title("Appliquer le tri à", 24, Names::SizeTitle, this);
    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QLatin1String(Names::SizeBox));
    for (int i = 0; i < TriEcartAvanceModel::ItemCount; ++i) m_sizeBox->addItem(TriEcartAvanceModel::ItemText(i));
    m_sizeBox->setGeometry(175, 56, 130, 26);
    m_rangTitle = Title("sur le Rang", 96, Names::RangTitle, this);
    m_rang = new QLineEdit(this);
    m_rang->setObjectName(QLatin1String(Names::Rang));
    m_rang->setMaxLength(4);
    m_rang->setGeometry(200, 128, 64, 26);
    m_rangUpDown = new TUpDown(m_rang, this);
    m_rangUpDown->setGeometry(264, 128, 16, 26);
    m_ecartTitle = Title("Ecart supérieur ou égal à", 168, Names::EcartTitle, this);
    m_ecart = new QLineEdit(this);
    m_ecart->setObjectName(QLatin1String(Names::Ecart));
    m_ecart->setMaxLength(5);
    m_ecart->setGeometry(200, 200, 64, 26);
    m_ecartUpDown = new TUpDown(m_ecart, this);
    m_ecartUpDown->setGeometry(264, 200, 16, 26);
    m_activeBox = new QCheckBox(Tr("&Activer/Désactiver"), this);
    m_activeBox->setObjectName(QLatin1String(Names::ActiveBox));
    m_activeBox->setGeometry(147, 248, 200, 24);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QLatin1String(Names::Ok));
    m_ok->setDefault(true);
    m_ok->setGeometry(190, 300, 100, 32);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_sizeBox, &QComboBox::activated, this, [this](int item) {
        m_model.ChooseItem(item);
        ShowModel();
    });
    connect(m_rang, &QLineEdit::textChanged, this, [this] { FieldEdited(m_rang, true); });
    connect(m_ecart, &QLineEdit::textChanged, this, [this] { FieldEdited(m_ecart, false); });
    connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) { m_model.SetActive(on); });
    for (QLineEdit* e : {m_rang, m_ecart}) e->installEventFilter(this);
    m_model.Show(1);
    ShowModel();
}


void TTriEcartAvanceBox::Prepare(int intervalLength, const ScaleFactors& scale) {
    if (!m_scaled) {
        m_scaled = true;
        const double s = 1.3 * scale.EchelleDialogue;
        ScaleDialogTree(this, int(std::lround(100 * s)), 100);
        setFixedSize(ScaleDesign(480, s), ScaleDesign(363, s));
        for (QLabel* label : {m_sizeTitle, m_rangTitle, m_ecartTitle}) {
            QFont f = label->font();
            f.setPointSize(ScaleFontSize(14, s * scale.EchelleFonte));
            label->setFont(f);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{m_sizeBox, m_rang, m_ecart, m_activeBox, m_ok}) {
            QFont f = w->font();
            f.setPointSize(ScaleFontSize(10, s * scale.EchelleFonte));
            w->setFont(f);
        }
        m_activeBox->move(ScaleDesign(147, s), m_activeBox->y());
        if (m_ok->height() < 30) m_ok->resize(m_ok->width(), 30);
    }
    if (m_position) move(*m_position);
    m_model.Show(intervalLength);
    ShowModel();
}

void TTriEcartAvanceBox::SetActive(bool on) { m_activeBox->setChecked(on); }

void TTriEcartAvanceBox::hideEvent(QHideEvent* e) {
    m_position = pos();
    TFormC::hideEvent(e);
}

void TTriEcartAvanceBox::ShowModel() {
    m_showing = true;
    m_sizeBox->setCurrentIndex(m_model.Item());
    m_rangUpDown->SetRange(m_model.Rang().Min, m_model.Rang().Max);
    m_rangUpDown->SetPosition(m_model.Rang().Value());
    m_ecartUpDown->SetRange(m_model.Ecart().Min, m_model.Ecart().Max);
    m_ecartUpDown->SetPosition(m_model.Ecart().Value());
    m_rang->setText(m_model.Rang().Text);
    m_ecart->setText(m_model.Ecart().Text);
    m_activeBox->setChecked(m_model.Active());
    m_showing = false;
}

void TTriEcartAvanceBox::FieldEdited(QLineEdit* edit, bool rang) {
    if (m_showing) return;
    const QString text = edit->text();
    if (rang) m_model.EditRang(text);
    else m_model.EditEcart(text);
    const TriEcartAvanceModel::Field& f = rang ? m_model.Rang() : m_model.Ecart();
    if (edit->text() != f.Text) {
        const QSignalBlocker block(edit);
        edit->setText(f.Text);
    }
    (rang ? m_rangUpDown : m_ecartUpDown)->SetPosition(f.Value());
}

bool TTriEcartAvanceBox::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == m_rang || watched == m_ecart) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool readOnly = TriEcartAvanceModel::ReadOnlyAfterKeyDown(k->key()) || k->key() == Qt::Key_Backspace ||
                              (!k->text().isEmpty() && TriEcartAvanceModel::ReadOnlyAfterChar(k->text().front()));
        if (readOnly) return true;  // these keys never change the text
    }
    return TFormC::eventFilter(watched, e);
}

void TTriEcartAvanceBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintGround(this, p);
}
