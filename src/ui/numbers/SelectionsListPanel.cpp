#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsListPanelNames.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "comblists/CombinaisonsTab.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumbersTexts.h"
#include "numbers/SelectionFileTexts.h"
#include "numbers/SelectionListFile.h"
#include "numbers/SelectionText.h"
#include "numbers/SelectionsTab.h"
#include "session/Session.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/TabChain.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {
using namespace NumbersTexts;

QString Utf8(const char* text) { return QString::fromUtf8(text); }
constexpr int kSlideMs = 500;
constexpr int kLineHeight = 16;

// Blue text; the current line of the focused list on aqua inside a 3-pixel black frame, with the
// focus rectangle; the other chosen lines, and all of them while the list has not the focus, on
// pale aqua so that the choice stays in view.
class SelectionLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const bool focused = selected && (option.state & QStyle::State_HasFocus);
        p->save();
        p->fillRect(option.rect, focused ? QColor(0, 255, 255) : selected ? SelectedLine : QColor(Qt::white));
        if (focused) {
            p->setPen(QPen(QColor(Qt::black), 3));
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        p->setPen(QColor(0, 0, 255));
        p->setFont(option.font);
        p->setClipRect(option.rect);
        p->drawText(option.rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        p->restore();
        if (focused) DrawFocusRectangle(*p, option.rect, Qt::black);
    }
    // The design's 16 pixels for its 13-pixel font; a larger font makes the lines taller.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                std::max(kLineHeight, option.fontMetrics.height() + 3)};
    }
    static inline const QColor SelectedLine{204, 255, 255};
};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const char* hint, int y) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(664, y, 92, 24);
    SetHint(b, Utf8(hint));
    return b;
}

}  // namespace

SelectionsListPanel::SelectionsListPanel(Session& session, Services& services, CombinaisonsTab& combinaisons,
                                         NumberSelectionPanel& numberSelection, SelectionsTab& selectionsTab)
    : QFrame(&combinaisons),
      m_session(session),
      m_services(services),
      m_combinaisons(combinaisons),
      m_numberSelection(numberSelection),
      m_selectionsTab(selectionsTab) {
    setObjectName(QLatin1String(SelectionsListPanelNames::Panel));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QLatin1String(SelectionsListPanelNames::List));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setItemDelegate(new SelectionLineDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setEnabled(false);
    m_list->setMouseTracking(true);
    m_list->viewport()->setMouseTracking(true);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    SetFontSize(m_taillePolice);
    connect(m_list, &QListWidget::itemClicked, this, [this] { LineClick(); });

    auto* ind = new QLabel(Utf8(IndexLabel), this);
    ind->setObjectName(QLatin1String(SelectionsListPanelNames::IndexCaption));
    m_currentLineLabel = new QLabel(this);
    m_currentLineLabel->setObjectName(QLatin1String(SelectionsListPanelNames::CurrentLineLabel));
    auto* sel = new QLabel(Utf8(CountLabel), this);
    sel->setObjectName(QLatin1String(SelectionsListPanelNames::CountCaption));
    m_lineCountLabel = new QLabel(QStringLiteral("0"), this);
    m_lineCountLabel->setObjectName(QLatin1String(SelectionsListPanelNames::LineCountLabel));
    ind->setGeometry(664, 330, 26, 16);
    m_currentLineLabel->setGeometry(692, 330, 60, 16);
    sel->setGeometry(664, 348, 26, 16);
    m_lineCountLabel->setGeometry(692, 348, 60, 16);

    const QString selection = Utf8(SelectionButton);
    auto* add =
        Button(this, SelectionsListPanelNames::AddAbsoluteButton, QStringLiteral("+ ") + selection, AddAbsoluteHint, 8);
    auto* del =
        Button(this, SelectionsListPanelNames::DeleteLineButton, QStringLiteral("- ") + selection, DeleteLineHint, 36);
    auto* vider = Button(this, SelectionsListPanelNames::EmptyListButton, Utf8(ViderCaption), ViderHint, 64);
    auto* ouvrir = Button(this, SelectionsListPanelNames::OpenListButton, Utf8(OuvrirCaption), OuvrirListHint, 100);
    auto* sauver = Button(this, SelectionsListPanelNames::SaveListButton, Utf8(SauverCaption), SauverListHint, 128);
    m_statsButton = new QToolButton(this);
    m_statsButton->setObjectName(QLatin1String(SelectionsListPanelNames::StatsButton));
    m_statsButton->setText(Utf8(StatsCaption));
    m_statsButton->setCheckable(true);
    m_statsButton->setGeometry(664, 164, 92, 24);
    SetHint(m_statsButton, Utf8(StatsHint));
    auto* mode = Button(this, SelectionsListPanelNames::ModeButton, Utf8(ModeCaption), ListModeHint, 192);
    mode->setToolTip(QString());  // its hint is not shown
    auto* bigger = Button(this, SelectionsListPanelNames::FontUpButton, QStringLiteral("A+"), FontUpHint, 228);
    auto* smaller = Button(this, SelectionsListPanelNames::FontDownButton, QStringLiteral("A-"), FontDownHint, 256);
    auto* reset = Button(this, SelectionsListPanelNames::FontResetButton, QStringLiteral("A"), FontResetHint, 284);
    connect(add, &QPushButton::clicked, this, &SelectionsListPanel::AddAbsoluteClick);
    connect(del, &QPushButton::clicked, this, &SelectionsListPanel::DeleteLineClick);
    connect(vider, &QPushButton::clicked, this, &SelectionsListPanel::EmptyListClick);
    connect(ouvrir, &QPushButton::clicked, this, &SelectionsListPanel::OpenListClick);
    connect(sauver, &QPushButton::clicked, this, &SelectionsListPanel::SaveListClick);
    connect(m_statsButton, &QToolButton::clicked, this, &SelectionsListPanel::StatsButtonClick);
    connect(mode, &QPushButton::clicked, this, &SelectionsListPanel::ModeClick);
    connect(bigger, &QPushButton::clicked, this, [this] { SetFontSize(m_list->font().pixelSize() + 1); });
    connect(smaller, &QPushButton::clicked, this, [this] { SetFontSize(m_list->font().pixelSize() - 1); });
    connect(reset, &QPushButton::clicked, this, [this] { SetFontSize(m_taillePolice); });

    // The handles on the strip that stays in view.
    m_outHandle = new QLabel(QStringLiteral("\u25B6"), this);
    m_outHandle->setObjectName(QLatin1String(SelectionsListPanelNames::OutHandle));
    m_inHandle = new QLabel(QStringLiteral("\u25C0"), this);
    m_inHandle->setObjectName(QLatin1String(SelectionsListPanelNames::InHandle));
    m_titleStrip = new QLabel(Utf8(PanelTitle), this);
    m_titleStrip->setObjectName(QLatin1String(SelectionsListPanelNames::TitleStrip));
    m_titleStrip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* l : {m_outHandle, m_inHandle, m_titleStrip}) {
        SetHint(l, Utf8(PanelHint));
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    m_inHandle->hide();

    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(kSlideMs);
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        // Pushed in, the panel's content stands out of sight: hidden, it takes no focus.
        if (!m_out) ShowContent(false);
        // A slide ended: back in, the main list takes over; otherwise the current line of this
        // list shows again on the statistics page.
        if (!m_out && m_combinaisons.TakeBackMainList()) return;
        if (m_list->count() > 0 && m_combinaisons.StatsPageShown()) LineClick();
    });
    combinaisons.SetSelectionsFocus([this] {
        if (!m_out || m_list->count() == 0 || !m_list->isEnabled()) return false;
        m_list->setFocus();
        return true;
    });
    combinaisons.installEventFilter(this);
    ShowContent(false);
    Place();
    raise();
}

void SelectionsListPanel::ShowContent(bool shown) {
    ShowPanelContent(*this, shown, {m_outHandle, m_inHandle, m_titleStrip});
}

// In design units scaled like the buttons beside the list, which the start-up scales.
int SelectionsListPanel::Px(int design) const { return ScaleDesign(design, m_session.Echelles().EchelleEcran); }

void SelectionsListPanel::Place() {
    const int h = parentWidget()->height();
    const int width = Px(PanelWidth);
    const int strip = Px(Strip);
    resize(width, h);
    if (m_slide->state() != QAbstractAnimation::Running) move(m_out ? -1 : -(width - strip), 0);
    m_list->setGeometry(Px(8), Px(8), Px(648), h - Px(16));
    m_outHandle->setGeometry(width - strip, Px(4), strip, Px(16));
    m_inHandle->setGeometry(width - strip, Px(4), strip, Px(16));
    m_titleStrip->setGeometry(width - strip, Px(28), strip, std::max(0, h - Px(32)));
}

bool SelectionsListPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parent() && e->type() == QEvent::Resize) Place();
    if ((watched == m_outHandle || watched == m_inHandle || watched == m_titleStrip) &&
        e->type() == QEvent::MouseButtonRelease) {
        SelectionsPanelClick();
        return true;
    }
    // ListBox7MouseMove: the pointer over the list gives it the focus; line 0, when it is the
    // current line (a list that has none starts there), is marked chosen.
    if ((watched == m_list->viewport() || watched == m_list) && e->type() == QEvent::MouseMove &&
        m_list->count() > 0 && m_list->isEnabled() && !m_list->hasFocus()) {
        if (m_list->currentRow() <= 0) {
            m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            m_list->item(0)->setSelected(true);
        }
        m_list->setFocus();
    }
    return QFrame::eventFilter(watched, e);
}

void SelectionsListPanel::BindStartup(StartupSequence& seq) {
    // The window's scaling by M / 100 multiplies the design's pixel size as it does the point
    // sizes of the other controls.
    seq.Bind(Phase::PoliceDesSelections, [this] { ApplyScale(); });
}

void SelectionsListPanel::ApplyScale() {
    m_taillePolice = MulDivRound(DesignFontPixels, ScaleByPercent(m_session.Echelles().EchelleEcran), 100);
    SetFontSize(m_taillePolice);
}

void SelectionsListPanel::SelectionsPanelClick() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    m_out = !m_out;
    m_inHandle->setVisible(m_out);
    m_outHandle->setVisible(!m_out);
    if (m_out) {
        ShowContent(true);
        m_statsButton->setChecked(true);
        if (m_list->count() > 0 && m_list->isEnabled()) m_list->setFocus();
    }
    m_slide->setStartValue(pos());
    m_slide->setEndValue(QPoint(m_out ? x() + Px(Slide) : -(Px(PanelWidth) - Px(Strip)), 0));
    raise();
    m_slide->start();
}

QStringList SelectionsListPanel::Lines() const {
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i) lines << m_list->item(i)->text();
    return lines;
}

int SelectionsListPanel::CurrentIndex() const { return m_list->currentRow(); }

void SelectionsListPanel::Message(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Utf8(AppTexts::MessageTitle), content);
}

void SelectionsListPanel::SetFontSize(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(std::clamp(pixels, 6, 40));
    m_list->setFont(f);
}

void SelectionsListPanel::AfterLinesChanged() {
    m_lineCountLabel->setText(QString::number(m_list->count()));
    if (m_list->count() == 0) {
        m_currentLineLabel->clear();
        m_list->setEnabled(false);
    }
    emit LinesChanged(m_list->count(), m_list->currentRow());
}

void SelectionsListPanel::AddOrSelect(const QString& line) {
    m_list->setEnabled(true);
    const QList<QListWidgetItem*> same = m_list->findItems(line, Qt::MatchExactly);
    QListWidgetItem* item = same.isEmpty() ? nullptr : same.first();
    if (!item) {
        m_list->addItem(line);
        item = m_list->item(m_list->count() - 1);
    }
    m_list->clearSelection();
    m_list->setCurrentItem(item);
    item->setSelected(true);
    AfterLinesChanged();
    LineClick();
    if (m_list->isVisible()) m_list->setFocus();
}

void SelectionsListPanel::AddLine(const QString& line, bool showTab) {
    if (!ParseSelectionLine(line)) return;
    // Statistics mode either way: the line is shown, never loaded into the Combinaisons tab's
    // number selection.
    m_statsButton->setChecked(true);
    AddOrSelect(line);
    if (showTab) emit SelectionsTabRequested();
}

void SelectionsListPanel::AddCombination(const std::vector<int>& numbers) {
    if (numbers.size() < 2 || numbers.size() > 55) return;
    if (!m_out) SelectionsPanelClick();
    AddOrSelect(FormatSelectionLine(numbers));
}

void SelectionsListPanel::SelectIndex(int index) {
    if (index < 0 || index >= m_list->count()) return;
    m_list->clearSelection();
    m_list->setCurrentRow(index);
    m_list->item(index)->setSelected(true);
    LineClick();
}

void SelectionsListPanel::AddAbsoluteClick() {
    const SelectionTables& t = m_session.SelectionNumeros().Tables();
    const int c = t.Absolus();
    if (c == 0) return Message(Utf8(NoActiveSelection), Utf8(NoActiveSelectionContent));
    if (c == 1) return Message(Utf8(SelectionTooSmall), Utf8(SelectionTooSmallContent));
    if (c > 55) return Message(Utf8(SelectionTooLarge), Utf8(SelectionTooLargeContent));
    std::vector<int> numbers;
    for (int i = 1; i <= c; ++i) numbers.push_back(t.SelectionAbsolue[static_cast<size_t>(i)]);
    AddOrSelect(FormatSelectionLine(numbers));
}

void SelectionsListPanel::DeleteLineClick() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    delete m_list->takeItem(row);
    if (m_list->count() > 0) {
        m_list->setCurrentRow(std::min(row, m_list->count() - 1));
        m_list->currentItem()->setSelected(true);
        LineClick();
    }
    AfterLinesChanged();
}

void SelectionsListPanel::EmptyListClick() {
    m_list->clear();
    AfterLinesChanged();
}

void SelectionsListPanel::OpenListClick() {
    const QString path = m_services.FileDialogs->OpenFileName(
        Utf8(SelectionFileTexts::ListOpenTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog3),
        Utf8(SelectionFileTexts::ListFilter), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<QStringList> read = SelectionListFile::Load(path);
    if (!read) return Message(read.message());
    m_list->clear();
    m_list->addItems(read.value());
    m_currentLineLabel->clear();
    if (m_list->count() == 0) return AfterLinesChanged();
    m_list->setEnabled(true);
    m_list->setCurrentRow(0);
    m_list->item(0)->setSelected(true);
    AfterLinesChanged();
    LineClick();
    if (m_list->isVisible()) m_list->setFocus();
}

void SelectionsListPanel::SaveListClick() {
    if (m_list->count() == 0) return Message(Utf8(ListEmpty), Utf8(ListEmptyContent));
    const QString path = m_services.FileDialogs->SaveFileName(
        Utf8(SelectionFileTexts::ListSaveTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog4),
        Utf8(SelectionFileTexts::ListFilter), QString::fromLatin1(SelectionFileTexts::ListExtension), 1);
    if (path.isEmpty()) return;
    const Outcome saved = SelectionListFile::Save(path, Lines());
    if (!saved) Message(saved.message());
}

void SelectionsListPanel::LineClick() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    m_currentLineLabel->setText(QString::number(row + 1));
    emit LinesChanged(m_list->count(), row);
    const OutcomeOf<std::vector<int>> parsed = ParseSelectionLine(m_list->item(row)->text());
    if (!parsed) return Message(parsed.message());
    const std::vector<int>& numbers = parsed.value();
    if (m_statsButton->isChecked() || m_session.MoteurComb().Busy()) {
        if (numbers.size() < 11) emit CombinationStatsRequested(numbers);
        m_selectionsTab.ShowSelectionStats(numbers, false);
        return;
    }
    // Loading mode: exactly these numbers checked green, then validated.
    if (!m_combinaisons.OptionsShown()) ModeClick();
    m_numberSelection.ButtonDecocherClick();
    NumberStates states{};
    for (int x : numbers) states[static_cast<size_t>(x - 1)] = NumberState::Green;
    m_numberSelection.SetStates(states);
    m_numberSelection.Validate();
}

void SelectionsListPanel::StatsButtonClick() {
    if (m_list->count() > 0) LineClick();
}

void SelectionsListPanel::ModeClick() { m_combinaisons.SwitchStatsAndOptions(); }
