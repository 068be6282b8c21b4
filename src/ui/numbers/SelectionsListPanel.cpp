#include "numbers/SelectionsListPanel.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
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
        if (focused) DrawFocusRectangle(*p, option.rect);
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
    b->setObjectName(QString::fromLatin1(name));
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
    setObjectName(QStringLiteral("SelectionsPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    m_listBox7 = new QListWidget(this);
    m_listBox7->setObjectName(QStringLiteral("ListBox7"));
    m_listBox7->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listBox7->setItemDelegate(new SelectionLineDelegate(m_listBox7));
    m_listBox7->setUniformItemSizes(true);
    m_listBox7->setEnabled(false);
    m_listBox7->setMouseTracking(true);
    m_listBox7->viewport()->setMouseTracking(true);
    m_listBox7->installEventFilter(this);
    m_listBox7->viewport()->installEventFilter(this);
    SetFontSize(m_taillePolice);
    connect(m_listBox7, &QListWidget::itemClicked, this, [this] { ListBox7Click(); });

    auto* ind = new QLabel(Utf8(IndexLabel), this);
    ind->setObjectName(QStringLiteral("Label215"));
    m_label216 = new QLabel(this);
    m_label216->setObjectName(QStringLiteral("Label216"));
    auto* sel = new QLabel(Utf8(CountLabel), this);
    sel->setObjectName(QStringLiteral("Label217"));
    m_label218 = new QLabel(QStringLiteral("0"), this);
    m_label218->setObjectName(QStringLiteral("Label218"));
    ind->setGeometry(664, 330, 26, 16);
    m_label216->setGeometry(692, 330, 60, 16);
    sel->setGeometry(664, 348, 26, 16);
    m_label218->setGeometry(692, 348, 60, 16);

    const QString selection = Utf8(SelectionButton);
    auto* add = Button(this, "AdvGlowButton1", QStringLiteral("+ ") + selection, AddAbsoluteHint, 8);
    auto* del = Button(this, "AdvGlowButton7", QStringLiteral("- ") + selection, DeleteLineHint, 36);
    auto* vider = Button(this, "AdvGlowButton3", Utf8(ViderCaption), ViderHint, 64);
    auto* ouvrir = Button(this, "AdvGlowButton4", Utf8(OuvrirCaption), OuvrirListHint, 100);
    auto* sauver = Button(this, "AdvGlowButton5", Utf8(SauverCaption), SauverListHint, 128);
    m_speedButton5 = new QToolButton(this);
    m_speedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    m_speedButton5->setText(Utf8(StatsCaption));
    m_speedButton5->setCheckable(true);
    m_speedButton5->setGeometry(664, 164, 92, 24);
    SetHint(m_speedButton5, Utf8(StatsHint));
    auto* mode = Button(this, "AdvGlowButton6", Utf8(ModeCaption), ListModeHint, 192);
    mode->setToolTip(QString());  // its hint is not shown
    auto* bigger = Button(this, "AdvGlowButton139", QStringLiteral("A+"), FontUpHint, 228);
    auto* smaller = Button(this, "AdvGlowButton140", QStringLiteral("A-"), FontDownHint, 256);
    auto* reset = Button(this, "AdvGlowButton141", QStringLiteral("A"), FontResetHint, 284);
    connect(add, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton1Click);
    connect(del, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton7Click);
    connect(vider, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton3Click);
    connect(ouvrir, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton4Click);
    connect(sauver, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton5Click);
    connect(m_speedButton5, &QToolButton::clicked, this, &SelectionsListPanel::SpeedButton5Click);
    connect(mode, &QPushButton::clicked, this, &SelectionsListPanel::AdvGlowButton6Click);
    connect(bigger, &QPushButton::clicked, this, [this] { SetFontSize(m_listBox7->font().pixelSize() + 1); });
    connect(smaller, &QPushButton::clicked, this, [this] { SetFontSize(m_listBox7->font().pixelSize() - 1); });
    connect(reset, &QPushButton::clicked, this, [this] { SetFontSize(m_taillePolice); });

    // The handles on the strip that stays in view.
    m_image19 = new QLabel(QStringLiteral("\u25B6"), this);
    m_image19->setObjectName(QStringLiteral("Image19"));
    m_image20 = new QLabel(QStringLiteral("\u25C0"), this);
    m_image20->setObjectName(QStringLiteral("Image20"));
    m_label208 = new QLabel(Utf8(PanelTitle), this);
    m_label208->setObjectName(QStringLiteral("Label208"));
    m_label208->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* l : {m_image19, m_image20, m_label208}) {
        SetHint(l, Utf8(PanelHint));
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    m_image20->hide();

    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(kSlideMs);
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        // A slide ended: back in, the main list takes over; otherwise the current line of this
        // list shows again on the statistics page.
        if (!m_out && m_combinaisons.TakeBackMainList()) return;
        if (m_listBox7->count() > 0 && m_combinaisons.StatsPageShown()) ListBox7Click();
    });
    combinaisons.SetSelectionsFocus([this] {
        if (!m_out || m_listBox7->count() == 0 || !m_listBox7->isEnabled()) return false;
        m_listBox7->setFocus();
        return true;
    });
    combinaisons.installEventFilter(this);
    Place();
    raise();
}

// In design units scaled like the buttons beside the list, which the start-up scales.
int SelectionsListPanel::Px(int design) const { return ScaleDesign(design, m_session.Echelles().EchelleEcran); }

void SelectionsListPanel::Place() {
    const int h = parentWidget()->height();
    const int width = Px(PanelWidth);
    const int strip = Px(Strip);
    resize(width, h);
    if (m_slide->state() != QAbstractAnimation::Running) move(m_out ? -1 : -(width - strip), 0);
    m_listBox7->setGeometry(Px(8), Px(8), Px(648), h - Px(16));
    m_image19->setGeometry(width - strip, Px(4), strip, Px(16));
    m_image20->setGeometry(width - strip, Px(4), strip, Px(16));
    m_label208->setGeometry(width - strip, Px(28), strip, std::max(0, h - Px(32)));
}

bool SelectionsListPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parent() && e->type() == QEvent::Resize) Place();
    if ((watched == m_image19 || watched == m_image20 || watched == m_label208) &&
        e->type() == QEvent::MouseButtonRelease) {
        SelectionsPanelClick();
        return true;
    }
    // ListBox7MouseMove: the pointer over the list gives it the focus.
    if ((watched == m_listBox7->viewport() || watched == m_listBox7) && e->type() == QEvent::MouseMove &&
        m_listBox7->count() > 0 && m_listBox7->isEnabled() && !m_listBox7->hasFocus())
        m_listBox7->setFocus();
    return QFrame::eventFilter(watched, e);
}

void SelectionsListPanel::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    if (m_taillePoliceLue) return;
    m_taillePoliceLue = true;
    m_taillePolice = m_listBox7->font().pixelSize();
}

void SelectionsListPanel::SelectionsPanelClick() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    m_out = !m_out;
    m_image20->setVisible(m_out);
    m_image19->setVisible(!m_out);
    if (m_out) {
        m_speedButton5->setChecked(true);
        if (m_listBox7->count() > 0 && m_listBox7->isEnabled()) m_listBox7->setFocus();
    }
    m_slide->setStartValue(pos());
    m_slide->setEndValue(QPoint(m_out ? x() + Px(Slide) : -(Px(PanelWidth) - Px(Strip)), 0));
    raise();
    m_slide->start();
}

QStringList SelectionsListPanel::Lines() const {
    QStringList lines;
    for (int i = 0; i < m_listBox7->count(); ++i) lines << m_listBox7->item(i)->text();
    return lines;
}

int SelectionsListPanel::CurrentIndex() const { return m_listBox7->currentRow(); }

void SelectionsListPanel::Message(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Utf8(AppTexts::MessageTitle), content);
}

void SelectionsListPanel::SetFontSize(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(std::clamp(pixels, 6, 40));
    m_listBox7->setFont(f);
}

void SelectionsListPanel::AfterLinesChanged() {
    m_label218->setText(QString::number(m_listBox7->count()));
    if (m_listBox7->count() == 0) {
        m_label216->clear();
        m_listBox7->setEnabled(false);
    }
    emit LinesChanged(m_listBox7->count(), m_listBox7->currentRow());
}

void SelectionsListPanel::AddOrSelect(const QString& line) {
    m_listBox7->setEnabled(true);
    const QList<QListWidgetItem*> same = m_listBox7->findItems(line, Qt::MatchExactly);
    QListWidgetItem* item = same.isEmpty() ? nullptr : same.first();
    if (!item) {
        m_listBox7->addItem(line);
        item = m_listBox7->item(m_listBox7->count() - 1);
    }
    m_listBox7->clearSelection();
    m_listBox7->setCurrentItem(item);
    item->setSelected(true);
    AfterLinesChanged();
    ListBox7Click();
    if (m_listBox7->isVisible()) m_listBox7->setFocus();
}

void SelectionsListPanel::AddLine(const QString& line, bool showTab) {
    if (!ParseSelectionLine(line)) return;
    if (showTab) m_speedButton5->setChecked(true);
    AddOrSelect(line);
    if (showTab) emit SelectionsTabRequested();
}

void SelectionsListPanel::AddCombination(const std::vector<int>& numbers) {
    if (numbers.size() < 2 || numbers.size() > 55) return;
    if (!m_out) SelectionsPanelClick();
    AddOrSelect(FormatSelectionLine(numbers));
}

void SelectionsListPanel::SelectIndex(int index) {
    if (index < 0 || index >= m_listBox7->count()) return;
    m_listBox7->clearSelection();
    m_listBox7->setCurrentRow(index);
    m_listBox7->item(index)->setSelected(true);
    ListBox7Click();
}

void SelectionsListPanel::AdvGlowButton1Click() {
    const SelectionTables& t = m_session.SelectionNumeros().Tables();
    const int c = t.Absolus();
    if (c == 0) return Message(Utf8(NoActiveSelection), Utf8(NoActiveSelectionContent));
    if (c == 1) return Message(Utf8(SelectionTooSmall), Utf8(SelectionTooSmallContent));
    if (c > 55) return Message(Utf8(SelectionTooLarge), Utf8(SelectionTooLargeContent));
    std::vector<int> numbers;
    for (int i = 1; i <= c; ++i) numbers.push_back(t.SelectionAbsolue[static_cast<size_t>(i)]);
    AddOrSelect(FormatSelectionLine(numbers));
}

void SelectionsListPanel::AdvGlowButton7Click() {
    const int row = m_listBox7->currentRow();
    if (row < 0) return;
    delete m_listBox7->takeItem(row);
    if (m_listBox7->count() > 0) {
        m_listBox7->setCurrentRow(std::min(row, m_listBox7->count() - 1));
        m_listBox7->currentItem()->setSelected(true);
        ListBox7Click();
    }
    AfterLinesChanged();
}

void SelectionsListPanel::AdvGlowButton3Click() {
    m_listBox7->clear();
    AfterLinesChanged();
}

void SelectionsListPanel::AdvGlowButton4Click() {
    const QString path = m_services.FileDialogs->OpenFileName(
        Utf8(SelectionFileTexts::ListOpenTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog3),
        Utf8(SelectionFileTexts::ListFilter), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<QStringList> read = SelectionListFile::Load(path);
    if (!read) return Message(read.message());
    m_listBox7->clear();
    m_listBox7->addItems(read.value());
    m_label216->clear();
    if (m_listBox7->count() == 0) return AfterLinesChanged();
    m_listBox7->setEnabled(true);
    m_listBox7->setCurrentRow(0);
    m_listBox7->item(0)->setSelected(true);
    AfterLinesChanged();
    ListBox7Click();
    if (m_listBox7->isVisible()) m_listBox7->setFocus();
}

void SelectionsListPanel::AdvGlowButton5Click() {
    if (m_listBox7->count() == 0) return Message(Utf8(ListEmpty), Utf8(ListEmptyContent));
    const QString path = m_services.FileDialogs->SaveFileName(
        Utf8(SelectionFileTexts::ListSaveTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog4),
        Utf8(SelectionFileTexts::ListFilter), QString::fromLatin1(SelectionFileTexts::ListExtension), 1);
    if (path.isEmpty()) return;
    const Outcome saved = SelectionListFile::Save(path, Lines());
    if (!saved) Message(saved.message());
}

void SelectionsListPanel::ListBox7Click() {
    const int row = m_listBox7->currentRow();
    if (row < 0) return;
    m_label216->setText(QString::number(row + 1));
    emit LinesChanged(m_listBox7->count(), row);
    const OutcomeOf<std::vector<int>> parsed = ParseSelectionLine(m_listBox7->item(row)->text());
    if (!parsed) return Message(parsed.message());
    const std::vector<int>& numbers = parsed.value();
    if (m_speedButton5->isChecked() || m_session.MoteurComb().Busy()) {
        if (numbers.size() < 11) emit CombinationStatsRequested(numbers);
        m_selectionsTab.ShowSelectionStats(numbers, false);
        return;
    }
    // Loading mode: exactly these numbers checked green, then validated.
    if (!m_combinaisons.OptionsShown()) AdvGlowButton6Click();
    m_numberSelection.ButtonDecocherClick();
    NumberStates states{};
    for (int x : numbers) states[static_cast<size_t>(x - 1)] = NumberState::Green;
    m_numberSelection.SetStates(states);
    m_numberSelection.Validate();
}

void SelectionsListPanel::SpeedButton5Click() {
    if (m_listBox7->count() > 0) ListBox7Click();
}

void SelectionsListPanel::AdvGlowButton6Click() { m_combinaisons.SwitchStatsAndOptions(); }
