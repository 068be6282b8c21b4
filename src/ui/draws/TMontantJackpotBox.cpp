#include "draws/TMontantJackpotBox.h"
#include "draws/TMontantJackpotBoxNames.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "app/WidgetScaling.h"
#include "draws/DrawTexts.h"
#include "draws/IntervalSource.h"
#include "session/Session.h"
#include "widgets/CheckList.h"
#include "widgets/FocusStyle.h"
#include "widgets/Hints.h"
#include "widgets/ReadableTexts.h"
#include "widgets/SpinEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

constexpr int kDesignWidth = 607;
constexpr int kDesignHeight = 533;

CheckList* NewCheckList(QWidget* parent, const char* name, const QStringList& items, const QRect& at) {
    auto* list = new CheckList(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(at);
    list->AddItems(items);
    return list;
}

template <std::size_t N>
QStringList Items(const char* const (&texts)[N]) {
    QStringList out;
    for (const char* t : texts) out << Tr(t);
    return out;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, const QRect& at) {
    auto* b = new QPushButton(Tr(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    if (hint) SetHint(b, Tr(hint));
    return b;
}

QLabel* Label(QWidget* parent, const char* text, const QRect& at) {
    auto* l = new QLabel(Tr(text), parent);
    l->setGeometry(at);
    return l;
}

template <std::size_t N>
void ShowChecks(QListWidget* list, const std::array<bool, N>& checks) {
    for (std::size_t i = 0; i < N; ++i) list->item(int(i))->setCheckState(checks[i] ? Qt::Checked : Qt::Unchecked);
}

// The program's style, with check boxes that fit their rows: a box taller than its row is cut
// to its two side lines. It keeps two pixels above and below, where the focus frame of the
// current item runs.
class FittedChecks final : public FocusStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = FocusStyle::pixelMetric(metric, option, widget);
        if (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight) return size;
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (!item || item->rect.height() <= 4) return size;
        return std::min(size, item->rect.height() - 4);
    }
};

// The dates stand six to a row in a narrow list: their check marks follow the size of the text and
// keep no margin beyond the pixel that parts them from their number. The program's style
// otherwise: the list shows the focus as every other control does.
class CompactChecks final : public FocusStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 0;
        if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && widget)
            return std::max(8, widget->fontMetrics().height() * 2 / 3);
        return FocusStyle::pixelMetric(metric, option, widget);
    }
};

// Every item of the list takes the given height (a size hint needs a width too, or the list
// ignores it and sizes its items from the font).
void FitItems(QListWidget* list, int height, int width = -1) {
    const QSize size(width > 0 ? width : list->viewport()->width(), std::max(8, height));
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSizeHint(size);
}

}  // namespace

TMontantJackpotBox::TMontantJackpotBox(Session& session, Services& services, const IntervalSource& numeros,
                                       QWidget* parent)
    : TFormC(parent), m_session(session), m_services(services), m_numerosInterval(numeros) {
    setObjectName(QLatin1String(TMontantJackpotBoxNames::FilterBox));
    setWindowTitle(Tr(DrawTexts::FiltreCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetPaintedGround(this, QColor(222, 201, 171), QColor(247, 240, 232));
    Build();
    ShowFilter();
}

DrawFilter& TMontantJackpotBox::Filter() { return m_session.FiltreTirages(); }

// ---- Building (design units of a 607 x 533 client area)

void TMontantJackpotBox::Build() {
    setFixedSize(kDesignWidth, kDesignHeight);
    Label(this, DrawTexts::FiltreEntete, QRect(10, 8, 587, 20));

    Label(this, DrawTexts::FiltreTirages, QRect(10, 34, 170, 18));
    m_tirages =
        NewCheckList(this, TMontantJackpotBoxNames::Tirages, Items(DrawTexts::TirageItems), QRect(10, 52, 170, 62));
    Label(this, DrawTexts::FiltreMois, QRect(10, 120, 170, 18));
    m_mois = NewCheckList(this, TMontantJackpotBoxNames::Mois, Items(DrawTexts::MoisItems), QRect(10, 138, 170, 230));
    m_decocherMois = Button(this, TMontantJackpotBoxNames::DecocherMois, DrawTexts::Decocher, DrawTexts::DecocherHint,
                            QRect(10, 372, 170, 24));

    // The dates take all the room between the months and the days: six numbers to a row.
    Label(this, DrawTexts::FiltreDates, QRect(189, 34, 252, 18));
    QStringList dates;
    for (int d = 1; d <= 31; ++d) dates << QString::number(d);
    m_dates = NewCheckList(this, TMontantJackpotBoxNames::Dates, dates, QRect(189, 52, 252, 186));
    // Six columns, filled row by row.
    m_dates->setFlow(QListView::LeftToRight);
    m_dates->setWrapping(true);
    m_dates->setResizeMode(QListView::Adjust);
    m_dates->setUniformItemSizes(true);
    // Made after the list, so that the list, deleted first, never outlives its style.
    auto* compact = new CompactChecks;
    compact->setParent(this);
    m_dates->setStyle(compact);
    m_decocherDates = Button(this, TMontantJackpotBoxNames::DecocherDates, DrawTexts::Decocher, DrawTexts::DecocherHint,
                             QRect(189, 242, 252, 24));

    Label(this, DrawTexts::FiltreJours, QRect(450, 34, 147, 18));
    m_jours = NewCheckList(this, TMontantJackpotBoxNames::Jours, Items(DrawTexts::JourItems), QRect(450, 52, 147, 140));
    m_decocherJours = Button(this, TMontantJackpotBoxNames::DecocherJours, DrawTexts::Decocher, DrawTexts::DecocherHint,
                             QRect(450, 196, 147, 24));
    // Made after the lists, so that none outlives it (as the dates' style).
    auto* fitted = new FittedChecks;
    fitted->setParent(this);
    for (QListWidget* list : {m_tirages, m_mois, m_jours}) list->setStyle(fitted);

    auto* intervalle = new QGroupBox(Tr(DrawTexts::FiltreIntervalle), this);
    intervalle->setGeometry(195, 276, 402, 122);
    auto* ti = Label(intervalle, DrawTexts::Ti, QRect(10, 28, 30, 22));
    SetHint(ti, Tr(DrawTexts::TiHint));
    auto* ts = Label(intervalle, DrawTexts::Ts, QRect(10, 60, 30, 22));
    SetHint(ts, Tr(DrawTexts::TsHint));
    for (int i = 0; i < 2; ++i) {
        auto* edit = new SpinEdit(intervalle);
        edit->setObjectName(QLatin1String(i == 0 ? TMontantJackpotBoxNames::Inf : TMontantJackpotBoxNames::Sup));
        edit->setGeometry(44, 28 + 32 * i, 90, 22);
        edit->setMaxLength(5);
        edit->SetRange(1, 1);
        edit->setText(QStringLiteral("1"));
        edit->SetKeyGuard(true);
        edit->SetSelectAllOnClick(true);
        SetHint(edit, Tr(i == 0 ? DrawTexts::TiEditHint : DrawTexts::TsEditHint));
        (i == 0 ? m_inf : m_sup) = edit;
    }
    connect(m_inf, &SpinEdit::Changed, this, &TMontantJackpotBox::LowerDrawChanged);
    connect(m_sup, &SpinEdit::Changed, this, &TMontantJackpotBox::UpperDrawChanged);
    m_entier = Button(intervalle, TMontantJackpotBoxNames::Entier, DrawTexts::Entier, DrawTexts::EntierHint,
                      QRect(150, 26, 110, 26));
    m_numeros = Button(intervalle, TMontantJackpotBoxNames::Numeros, DrawTexts::Numeros, DrawTexts::NumerosHint,
                       QRect(270, 26, 120, 26));
    m_combinaisons = Button(intervalle, TMontantJackpotBoxNames::Combinaisons, DrawTexts::Combinaisons,
                            DrawTexts::CombinaisonsHint, QRect(150, 58, 240, 26));

    m_reinitialiser = Button(this, TMontantJackpotBoxNames::Reinitialiser, DrawTexts::Reinitialiser,
                             DrawTexts::ReinitialiserHint, QRect(10, 410, 190, 30));
    m_ouvrir = Button(this, TMontantJackpotBoxNames::Ouvrir, DrawTexts::OuvrirFiltre, DrawTexts::OuvrirFiltreHint,
                      QRect(206, 410, 190, 30));
    m_sauver = Button(this, TMontantJackpotBoxNames::Sauver, DrawTexts::SauverFiltre, DrawTexts::SauverFiltreHint,
                      QRect(402, 410, 195, 30));
    m_baseTotale = Button(this, TMontantJackpotBoxNames::BaseTotale, DrawTexts::BaseTotale, DrawTexts::BaseTotaleHint,
                          QRect(10, 488, 190, 34));
    m_historique = Button(this, TMontantJackpotBoxNames::Historique, DrawTexts::Historique, DrawTexts::HistoriqueHint,
                          QRect(206, 488, 190, 34));
    m_annuler = Button(this, TMontantJackpotBoxNames::Annuler, DrawTexts::Annuler, nullptr, QRect(402, 488, 195, 34));
    // Return applies the filter from the lists and the fields; a button that has the focus takes it
    // for itself while it has it.
    m_baseTotale->setDefault(true);

    connect(m_decocherMois, &QPushButton::clicked, this, &TMontantJackpotBox::UncheckMonthsClick);
    connect(m_decocherDates, &QPushButton::clicked, this, &TMontantJackpotBox::UncheckDatesClick);
    connect(m_decocherJours, &QPushButton::clicked, this, &TMontantJackpotBox::UncheckDaysClick);
    connect(m_reinitialiser, &QPushButton::clicked, this, &TMontantJackpotBox::ResetFiltersClick);
    connect(m_entier, &QPushButton::clicked, this, &TMontantJackpotBox::WholeIntervalClick);
    connect(m_numeros, &QPushButton::clicked, this, &TMontantJackpotBox::CopyNumerosIntervalClick);
    connect(m_combinaisons, &QPushButton::clicked, this, &TMontantJackpotBox::CopyCombinaisonsIntervalClick);
    connect(m_ouvrir, &QPushButton::clicked, this, &TMontantJackpotBox::OpenFilterClick);
    connect(m_sauver, &QPushButton::clicked, this, &TMontantJackpotBox::SaveFilterClick);
    connect(m_baseTotale, &QPushButton::clicked, this, [this] { done(BaseTotale); });
    connect(m_historique, &QPushButton::clicked, this, [this] { done(Historique); });
    connect(m_annuler, &QPushButton::clicked, this, [this] { done(Annule); });
    for (CheckList* list : {m_tirages, m_mois, m_dates, m_jours})
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { ItemChanged(list, item); });
}

// ---- State shown

void TMontantJackpotBox::ShowFilter() {
    const DrawFilter& f = Filter();
    m_guard = true;
    ShowChecks(m_tirages, f.Tirages);
    ShowChecks(m_mois, f.Mois);
    ShowChecks(m_dates, f.Dates);
    ShowChecks(m_jours, f.Jours);
    for (CheckList* list : {m_tirages, m_mois, m_dates, m_jours}) list->MarksShown();
    m_guard = false;
    ShowInterval();
}

void TMontantJackpotBox::ShowInterval() {
    const IntervalleFiltre& in = Filter().Intervalle;
    const bool guard = m_guard;
    m_guard = true;
    m_inf->SetRange(in.Min, in.Max);
    m_sup->SetRange(in.Min, in.Max);
    for (auto [edit, value] : {std::pair{m_inf, in.Inf}, std::pair{m_sup, in.Sup}}) {
        const QString text = value == 0 ? QString() : QString::number(value);
        if (edit->text() != text) edit->setText(text);
    }
    m_guard = guard;
}

void TMontantJackpotBox::ItemChanged(QListWidget* list, QListWidgetItem* item) {
    if (m_guard || !item) return;
    DrawFilter& f = Filter();
    const int row = list->row(item);
    const bool on = item->checkState() == Qt::Checked;
    if (list == m_tirages) {
        // Radio items: the one checked chooses; the checked one cannot be unchecked.
        if (on) ChoisirTirage(f, row);
        m_guard = true;
        ShowChecks(m_tirages, f.Tirages);
        m_guard = false;
    } else if (list == m_mois) {
        f.Mois[std::size_t(row)] = on;
    } else if (list == m_dates) {
        f.Dates[std::size_t(row)] = on;
    } else {
        f.Jours[std::size_t(row)] = on;
    }
}

// ---- Show, close, paint

void TMontantJackpotBox::showEvent(QShowEvent* e) {
    TFormC::showEvent(e);
    FormShow();
}

void TMontantJackpotBox::FormShow() {
    if (m_position) move(*m_position);
    DrawFilter& f = Filter();
    const int nbTirages = m_session.Draws().NbTirages();
    if (!m_shownBefore) {
        m_shownBefore = true;
        FirstShow(f, nbTirages);
        const double echelle = m_session.Echelles().EchelleEcran;
        const int percent = RoundHalfUp(0.8 * echelle * 100);
        if (percent != 100) {
            setFixedSize(MulDivRound(kDesignWidth, percent, 100), MulDivRound(kDesignHeight, percent, 100));
            ScaleDialogTree(this, percent, 100);
        }
        QFont scaled = font();
        scaled.setPointSize(std::max(6, ScaleFontSize(8, 0.8 * echelle * m_session.Echelles().EchelleFonte)));
        setFont(scaled);
        // The lists' inner heights once scaled: months, days and draws fill theirs; the dates
        // stand in six columns.
        FitItems(m_mois, RoundHalfUp(m_mois->contentsRect().height() / 12.0) - 1);
        FitItems(m_jours, RoundHalfUp(m_jours->contentsRect().height() / 7.0) - 1);
        FitItems(m_tirages, RoundHalfUp(m_tirages->contentsRect().height() / 3.0) - 1);
        const QRect dates = m_dates->contentsRect();
        const QSize cell((dates.width() - 1) / 6, RoundHalfUp(dates.height() * 0.1) - 1);
        m_dates->setGridSize(cell);
        FitItems(m_dates, cell.height(), cell.width());
        // Placed at its design size before it grew: centred again on the window.
        if (!m_position) PlaceDialog(*this, parentWidget());
    } else if (f.Intervalle.Max != std::max(1, nbTirages)) {
        // The draw table changed size: the range follows it.
        f.Intervalle.Max = std::max(1, nbTirages);
        f.Intervalle = SetInterval(f.Intervalle, std::min(f.Intervalle.Sup, f.Intervalle.Max), f.Intervalle.Inf);
    }
    m_atOpening = f.Intervalle;
    ShowFilter();
    ShowKeysAtOpening();
}

void TMontantJackpotBox::ShowKeysAtOpening() {
    // Where the keys were left, or the first stop.
    QWidget* at = focusWidget();
    if (!at) {
        m_tirages->setFocus();
        at = m_tirages;
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto* list = qobject_cast<CheckList*>(at)) list->ShowKeys();
}

bool TMontantJackpotBox::FormCloseQuery() {
    if (IntervalleValide(Filter().Intervalle)) return true;
    Invalide();
    return false;
}

void TMontantJackpotBox::Invalide() {
    m_services.Dialogs->ShowInfoDialog(Tr(DrawTexts::IntervalleInexact), Tr(DrawTexts::Attention), QString());
}

void TMontantJackpotBox::done(int result) {
    if (result == BaseTotale || result == Historique) {
        if (!FormCloseQuery()) return;
    } else {
        result = Annule;
        // Cancelling always closes; an interval left invalid goes back to the one of the opening.
        if (!IntervalleValide(Filter().Intervalle)) {
            Filter().Intervalle = m_atOpening;
            ShowInterval();
        }
    }
    m_position = pos();
    TFormC::done(result);
}

void TMontantJackpotBox::paintEvent(QPaintEvent* e) {
    TFormC::paintEvent(e);
    QPainter p(this);
    PaintGround(this, p);
}

// ---- Handlers

void TMontantJackpotBox::LowerDrawChanged() {
    if (m_guard) return;
    Filter().Intervalle = InfChange(Filter().Intervalle, m_inf->text());
    ShowInterval();
}

void TMontantJackpotBox::UpperDrawChanged() {
    if (m_guard) return;
    Filter().Intervalle = SupChange(Filter().Intervalle, m_sup->text());
    ShowInterval();
}

void TMontantJackpotBox::UncheckMonthsClick() {
    Filter().Mois.fill(false);
    ShowFilter();
}

void TMontantJackpotBox::UncheckDatesClick() {
    Filter().Dates.fill(false);
    ShowFilter();
}

void TMontantJackpotBox::UncheckDaysClick() {
    Filter().Jours.fill(false);
    ShowFilter();
}

void TMontantJackpotBox::ResetFiltersClick() {
    Reinitialiser(Filter());
    ShowFilter();
}

void TMontantJackpotBox::WholeIntervalClick() {
    Filter().Intervalle = SetInterval(Filter().Intervalle, Filter().Intervalle.Max, 1);
    ShowInterval();
}

void TMontantJackpotBox::CopyNumerosIntervalClick() {
    Filter().Intervalle =
        SetInterval(Filter().Intervalle, m_numerosInterval.IntervalSup(), m_numerosInterval.IntervalInf());
    ShowInterval();
}

void TMontantJackpotBox::CopyCombinaisonsIntervalClick() {
    const DrawData& draws = m_session.Draws();
    CopierIntervalleCombinaisons(Filter(), draws.TirageInf, draws.TirageSup);
    ShowInterval();
}

void TMontantJackpotBox::OpenFilterClick() {
    const QString dataFolder = m_session.Dossiers().DataFolder();
    if (const Outcome made = EnsureFiltresFolder(dataFolder); !made) {
        m_services.Dialogs->ShowInfoDialog(made.message(), Tr(AppTexts::MessageTitle), QString());
        return;
    }
    const QString path = m_services.FileDialogs->OpenFileName(Tr(DrawTexts::OuvrirFiltreTitre), FiltresFolder(dataFolder),
                                                              Tr(DrawTexts::FiltreFilter), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<DrawFilter> read = OpenFltFile(path, Filter());
    if (!read) {
        m_services.Dialogs->ShowInfoDialog(read.message(), Tr(AppTexts::MessageTitle), QString());
        return;
    }
    Filter() = read.value();
    ShowFilter();
}

void TMontantJackpotBox::SaveFilterClick() {
    if (!IntervalleValide(Filter().Intervalle)) {
        Invalide();
        return;
    }
    const QString dataFolder = m_session.Dossiers().DataFolder();
    if (const Outcome made = EnsureFiltresFolder(dataFolder); !made) {
        m_services.Dialogs->ShowInfoDialog(made.message(), Tr(AppTexts::MessageTitle), QString());
        return;
    }
    const QString path =
        m_services.FileDialogs->SaveFileName(Tr(DrawTexts::SauverFiltreTitre), FiltresFolder(dataFolder),
                                             Tr(DrawTexts::FiltreFilter), Tr(DrawTexts::FltExtension), 1);
    if (path.isEmpty()) return;
    if (const Outcome saved = SaveFltFile(path, Filter()); !saved)
        m_services.Dialogs->ShowInfoDialog(saved.message(), Tr(AppTexts::MessageTitle), QString());
}
