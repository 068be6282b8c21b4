#include "history/BoardHistoryLabels.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "draws/BoardColors.h"
#include "draws/Contrast.h"
#include "draws/ResultatsTab.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoryTexts.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Fonts.h"
#include "widgets/Hints.h"
#include "widgets/KeyFilters.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

QColor ColorOf(HistoryLabelColor c, bool shadow, const Theme& theme = Theme()) {
    switch (c) {
    case HistoryLabelColor::Theme: return FromBgr(shadow ? theme.LabelShadow() : theme.LabelFont());
    case HistoryLabelColor::Black: return QColor(0, 0, 0);
    case HistoryLabelColor::Blue: return QColor(0, 0, 255);
    case HistoryLabelColor::Gold: return QColor(255, 215, 0);
    case HistoryLabelColor::Orange: return QColor(252, 151, 88);
    case HistoryLabelColor::SteelBlue: return QColor(185, 209, 234);
    case HistoryLabelColor::Yellow: return QColor(255, 255, 0);
    case HistoryLabelColor::Lime: return QColor(0, 255, 0);
    }
    return {};
}

// On the board's dark label ground, as its other labels, so that the light colours stay readable;
// a dark one (the theme's navy) becomes a readable shade of itself there.
void SetFontColor(QLabel* label, const QColor& color) {
    const uint32_t ground = BoardColors::NumberLabelGround;
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 4px; }")
                             .arg(FromBgr(ReadableFont(ToBgr(color), ground)).name(), FromBgr(ground).name()));
}

}  // namespace

BoardHistoryLabels::BoardHistoryLabels(ResultatsBoard& board, Session& session, Services& services)
    : QObject(board.Surface()), m_board(board), m_session(session), m_services(services) {
    setObjectName(QLatin1String(BoardHistoryLabelsNames::Helper));
    Build();
    connect(&m_session, &Session::BoardModeChanged, this, &BoardHistoryLabels::BoardModeChanged);
    m_board.Surface()->installEventFilter(this);
}

void BoardHistoryLabels::Build() {
    QWidget* tab = m_board.Surface();
    // Design units of the 800 x 577 window, below the number buttons; the start-up scales them.
    m_labelHisto = new QLabel(T(HistoryTexts::LabelHisto), tab);
    m_labelHisto->setObjectName(QLatin1String(BoardHistoryLabelsNames::LabelHisto));
    m_labelHisto->setGeometry(8, 430, 44, 24);
    m_labelHisto->setFont(BoldFont(10));
    SetFontColor(m_labelHisto, ColorOf(HistoryLabelColor::Yellow, false));

    m_editHisto = new QLineEdit(QStringLiteral("1"), tab);
    m_editHisto->setObjectName(QLatin1String(BoardHistoryLabelsNames::EditHisto));
    m_services.MenuEdition->Attach(m_editHisto);
    m_editHisto->setGeometry(54, 430, 44, 24);
    m_editHisto->setMaxLength(5);
    m_editHisto->setAlignment(Qt::AlignCenter);
    m_editHisto->setFont(BoldFont(10));
    m_editHisto->setStyleSheet(QStringLiteral("QLineEdit { color: blue; }"));
    SetHint(m_editHisto, T(HistoryTexts::HintEditHisto));
    m_editHisto->installEventFilter(this);
    connect(m_editHisto, &QLineEdit::textChanged, this, &BoardHistoryLabels::PositionEdited);
    m_upDown = new TUpDown(m_editHisto, tab);
    m_upDown->setObjectName(QLatin1String(BoardHistoryLabelsNames::UpDown));
    m_upDown->setGeometry(98, 430, 17, 24);
    m_upDown->SetRange(1, 1);
    m_upDown->SetPosition(1);

    m_infos = new QCheckBox(T(HistoryTexts::CheckInfosH), tab);
    m_infos->setObjectName(QLatin1String(BoardHistoryLabelsNames::Infos));
    m_infos->setGeometry(122, 430, 104, 24);
    SetHint(m_infos, T(HistoryTexts::HintInfosH));
    connect(m_infos, &QCheckBox::clicked, this, &BoardHistoryLabels::InfosHistoClicked);

    m_tversH = new QPushButton(T(HistoryTexts::ButtonTversH), tab);
    m_tversH->setObjectName(QLatin1String(BoardHistoryLabelsNames::TversH));
    m_tversH->setGeometry(230, 430, 70, 24);
    SetHint(m_tversH, T(HistoryTexts::HintTversH));
    connect(m_tversH, &QPushButton::clicked, this, [this] {
        const int row = ShownRow();
        if (row >= 0) emit HistoRequested(row + 1);
    });

    const struct {
        const char* name;
        const char* hint;
        HistoryLabelColor font;
        QRect at;
    } labels[BoardHistoryLabelCount] = {
        {BoardHistoryLabelsNames::EHisto, HistoryTexts::HintRxEHisto, HistoryLabelColor::Black, {8, 462, 52, 24}},
        {BoardHistoryLabelsNames::BESRHisto, HistoryTexts::HintRxBESRHisto, HistoryLabelColor::Blue, {62, 462, 64, 24}},
        {BoardHistoryLabelsNames::BRHisto, HistoryTexts::HintRxBRHisto, HistoryLabelColor::Black, {128, 462, 72, 24}},
        {BoardHistoryLabelsNames::BAPAHisto, HistoryTexts::HintRxBAPAHisto, HistoryLabelColor::Blue, {202, 462, 56, 24}},
        {BoardHistoryLabelsNames::SPHisto, HistoryTexts::HintRxSPHisto, HistoryLabelColor::Yellow, {262, 456, 38, 40}},
    };
    for (int i = 0; i < BoardHistoryLabelCount; ++i) {
        auto* l = new ShadowLabel(tab);
        l->setObjectName(QLatin1String(labels[i].name));
        l->setGeometry(labels[i].at);
        l->setFont(BoldFont(10));
        l->setAlignment(Qt::AlignCenter);
        l->SetShadowColor(Qt::black);
        SetFontColor(l, ColorOf(labels[i].font, false));
        SetHint(l, T(labels[i].hint));
        l->installEventFilter(this);
        l->hide();
        m_labels[static_cast<size_t>(i)] = l;
    }
}

std::optional<HistorySelection> BoardHistoryLabels::CurrentHistorySelection() const {
    return HistorySelectionOf(m_session.Historique());
}

int BoardHistoryLabels::ShownRow() const {
    const BoardState& b = m_session.Board();
    return b.AffichageInitial ? -1 : b.LigneAffichee;
}

void BoardHistoryLabels::DrawShown(int row) {
    if (row < 0) {
        // A date without a draw: no position either.
        const QSignalBlocker block(m_editHisto);
        m_editHisto->clear();
    }
    SyncHistoryPosition(row);
    const BoardMode mode = m_session.Board().Mode();
    if (row >= 0 && m_infos->isChecked() && mode != BoardMode::Gains && mode != BoardMode::ChoixLibre &&
        mode != BoardMode::SaisieGrilles && HistoryLabelsApply(m_session.Historique(), row))
        ShowGapHistoryLabels(row);
    else
        HideLabels();
}

void BoardHistoryLabels::SyncHistoryPosition(int row) {
    const HistoryStudy& study = m_session.Historique();
    if (row < 0 || !HistoryPositionApplies(study, m_session.Board(), row)) return;
    // Writing the position must not move the board.
    const QSignalBlocker block(m_editHisto);
    const int position = HistoryPositionOf(study, row);
    m_editHisto->setText(QString::number(position));
    m_upDown->SetPosition(position);
}

void BoardHistoryLabels::ShowGapHistoryLabels(int row) {
    const HistoryLabels looks = ::ShowGapHistoryLabels(m_session.Historique(), row);
    for (int i = 0; i < BoardHistoryLabelCount; ++i) {
        const HistoryLabelLook& look = looks.Labels[static_cast<size_t>(i)];
        ShadowLabel* l = m_labels[static_cast<size_t>(i)];
        if (static_cast<BoardHistoryLabel>(i) == BoardHistoryLabel::RxSPHisto && !look.Visible) {
            l->hide();
            continue;
        }
        l->setText(look.Caption);
        SetHint(l, look.Hint);
        SetFontColor(l, ColorOf(look.Font, false, m_session.ThemeActif()));
        l->SetShadowColor(ColorOf(look.Shadow, true, m_session.ThemeActif()));
        l->setVisible(look.Visible);
    }
}

void BoardHistoryLabels::HideLabels() {
    for (ShadowLabel* l : m_labels) l->hide();
}

void BoardHistoryLabels::ListingChanged() {
    const int max = std::max(1, m_session.Historique().UpDownHistoMax);
    const QSignalBlocker block(m_editHisto);
    m_upDown->SetRange(1, max);
    m_upDown->SetPosition(max);
    m_editHisto->setText(QString::number(max));
}

void BoardHistoryLabels::ResultatsShown() {
    const BoardState& b = m_session.Board();
    const int row = ShownRow();
    if (!m_infos->isChecked() || b.Mode() != BoardMode::Normal || row < 0 || b.TirageAbsent) return;
    if (HistoryLabelsApply(m_session.Historique(), row)) ShowGapHistoryLabels(row);
}

void BoardHistoryLabels::InfosHistoClicked() {
    if (!m_infos->isChecked()) {
        HideLabels();
        return;
    }
    if (Label(BoardHistoryLabel::RxEHisto)->isHidden()) ResultatsShown();
}

void BoardHistoryLabels::CheckInfosH() {
    if (m_infos->isChecked()) return;
    m_infos->setChecked(true);
    InfosHistoClicked();
}

// A position typed or stepped shows the draw listed there.
void BoardHistoryLabels::PositionEdited() {
    const QString text = m_editHisto->text();
    if (text.isEmpty()) return;
    const std::optional<HistoryPositionMove> move = HistoryDrawAtPosition(m_session.Historique(), text.toInt());
    if (!move) return;
    const QString written = QString::number(move->Position);
    if (written != text) {
        const QSignalBlocker block(m_editHisto);
        m_editHisto->setText(written);
    }
    m_upDown->SetPosition(move->Position);
    m_board.ShowDraw(move->Draw);
}

void BoardHistoryLabels::BoardModeChanged(BoardMode mode) {
    // The free choice and the grid entry put the area aside; the gains consultation keeps only
    // the position field, beside the draw selectors.
    const bool gains = mode == BoardMode::Gains;
    const bool shown = mode == BoardMode::Normal || gains;
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelHisto, m_editHisto, m_upDown}) w->setVisible(shown);
    for (QWidget* w : std::initializer_list<QWidget*>{m_infos, m_tversH}) w->setVisible(mode == BoardMode::Normal);
    if (!shown || gains) HideLabels();
    if (gains)
        MoveGroupForGains();
    else
        PutGroupBack();
}

// The three move by one offset, the field centred on the place of the hidden draw status, each
// centred vertically on that place.
void BoardHistoryLabels::MoveGroupForGains() {
    if (!m_normalPlaces.empty()) return;
    const std::array<QWidget*, 3> group{m_labelHisto, m_editHisto, m_upDown};
    for (QWidget* w : group) m_normalPlaces.push_back(w->geometry());
    const QRect place = m_board.DrawStatusPlace();
    const int dx = place.center().x() - m_editHisto->geometry().center().x();
    for (QWidget* w : group)
        w->move(w->x() + dx, place.top() - (w->height() - place.height()) / 2);
}

void BoardHistoryLabels::ApplyScale() {
    if (m_normalPlaces.empty()) return;
    m_normalPlaces.clear();
    MoveGroupForGains();
}

void BoardHistoryLabels::PutGroupBack() {
    if (m_normalPlaces.empty()) return;
    const std::array<QWidget*, 3> group{m_labelHisto, m_editHisto, m_upDown};
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->setGeometry(m_normalPlaces[i]);
    m_normalPlaces.clear();
}

void BoardHistoryLabels::LabelReleased(BoardHistoryLabel label, Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    const int row = ShownRow();
    if (row < 0) return;
    const HistoryMove move = NavigateHistoryLabel(m_session.Historique(), row + 1, label, button == Qt::RightButton);
    if (!move.Message.isEmpty()) {
        m_services.Dialogs->ShowInfoDialog(move.Message, T(AppTexts::MessageTitle), QString());
        return;
    }
    if (move.Draw > 0) m_board.ShowDraw(move.Draw);
}

bool BoardHistoryLabels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_board.Surface()) {
        if (event->type() == QEvent::Show) ResultatsShown();
        return false;
    }
    if (watched == m_editHisto) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            DigitsOnlyKeyPress(m_editHisto, key);
        } else if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) PositionEdited();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_editHisto->selectAll();
        } else if (event->type() == QEvent::FocusIn && m_session.Board().TirageAbsent) {
            // Entering the field after a date without a draw shows the nearest earlier draw.
            m_board.ShowDraw(m_session.Board().TiragePrecedent + 1);
        }
        return false;
    }
    for (int i = 0; i < BoardHistoryLabelCount; ++i) {
        if (watched != m_labels[static_cast<size_t>(i)]) continue;
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            m_labels[static_cast<size_t>(i)]->SetShadowSize(event->type() == QEvent::Enter ? 2 : 1);
        else if (event->type() == QEvent::MouseButtonRelease)
            LabelReleased(static_cast<BoardHistoryLabel>(i), static_cast<QMouseEvent*>(event)->button());
        return false;
    }
    return QObject::eventFilter(watched, event);
}
