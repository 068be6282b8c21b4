#include "history/HistoryStudy.h"

#include "app/NumberFormat.h"
#include "draws/DrawData.h"
#include "history/HistoryTexts.h"
#include "history/HistoryTitles.h"
#include "history/HistoryViews.h"

#include <algorithm>
#include <cstdlib>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

using Mode = NumbersMode;

// The last row's relative gap waits for the next draw, unless the mode already knows the answer.
bool LastRowPending(const DrawData& draws, const HistoryStudyRequest& request, int item, int lastRow) {
    const NumberMask& last = draws.DrawTable.Mask(lastRow);
    const int v = request.Options.Ecart;
    switch (request.Mode) {
    case Mode::Annonces:
        return last.Has(request.Options.Annonciateur ? request.Options.Numero : item);
    case Mode::EcartsNums:
        return v <= 0 || draws.GapMatrix.At(lastRow, item - 1) == v - 1;
    default:
        return true;
    }
}

}  // namespace

QString HistoryCellText(const HistoryRow& row, int column) {
    using namespace HistoryColumn;
    if (column >= PremierNumero && column <= DernierNumero)
        return QString::number(row.Numeros[static_cast<size_t>(column - PremierNumero)]);
    switch (column) {
    case Tirage: return QString::number(row.Tirage);
    case HistoryColumn::Date: return HistoryDateText(row.Date);
    case Multiplicateur: return QString::number(row.Multiplicateur);
    case EcartPrec: return QString::number(row.EcartPrec);
    case Ecart: return QString::number(row.Ecart);
    case Relatif: return row.EnSuspens ? QString::number(row.Relatif) + T(HistoryTexts::Pending) : QString::number(row.Relatif);
    case N: return QString::number(row.N);
    case S: return QString::number(row.S);
    case Somme: return QString::number(row.Somme);
    default: return QString();
    }
}

const HistoryRow* HistoryStudy::RowOfDraw(int draw) const {
    const int index = draw - EtudeTirageInf;
    if (index < 0 || index >= static_cast<int>(Rows.size())) return nullptr;
    return &Rows[static_cast<size_t>(index)];
}

bool HistoryStudy::IsInSortedSelection(int number) const {
    return std::binary_search(EtudeNumeros.begin(), EtudeNumeros.end(), number);
}

HistoryStudyView FillHistoryStudy(HistoryStudy& study, const DrawData& draws, const NumberListSet& outputLists,
                                  const HistoryStudyRequest& request) {
    HistoryStudyView view;
    const bool example = request.IsExample();
    const int item = request.Item();
    const int inf = request.IntervalFirst;
    const int sup = request.IntervalLast;
    const DrawTable& table = draws.DrawTable;

    study.EtudeEcart = request.Ecart;
    study.EtudeEcartMax = request.EcartMax;
    study.EtudeSuite = request.Suite;
    study.EtudeSuiteMax = request.SuiteMax;
    // Every study says what it studies, so that colours and jumps never follow an earlier item.
    study.EtudeItem = item;
    study.EtudeFlag = !example && request.Mode == Mode::Multiplicateurs ? 1 : 0;
    study.EtudeValeur = request.EcartMaxTirage - 1;
    study.EtudeNumeros.clear();
    study.EcartHisto = 0;
    study.Vue = HistoryListing::Sortis;
    study.VueEnTete = HistoryListing::Sortis;
    study.EcartPrecedent = false;
    study.Exemple = example;
    study.HistoMap1.Clear();
    study.HistoMap2.Clear();
    study.HistoMap3.Clear();
    for (GapMap& m : study.EcartsSpeciaux) m.Clear();
    study.RelatifEnSuspens = 0;
    study.EtudeTirageInf = inf;
    study.EtudeTirageSup = sup;
    view.ShowHiddenAgain = !example;

    if (example) {
        view.Title = HistoryExampleTitle(item);
    } else {
        view.Title = HistoryStudyTitle(table, inf, sup);
        HistoryHeading heading = BuildHistoryHeading(item, request);
        study.EnTeteN = heading.HeaderN;
        study.EnTeteS = heading.HeaderS;
        view.Heading = heading.Heading;
        view.Description = heading.Heading;
    }
    // The multiplier lists keep the value 10 in their sixth slot.
    const int listItem = request.Mode == Mode::Multiplicateurs && item == 10 ? 6 : item;

    GapHistoryScan scan = ScanGapHistory(outputLists.List(listItem - 1), inf, sup);

    const bool eHeader = study.EHeader();
    const int v = request.Options.Ecart;
    int coupled = 0;
    int latestOutput = 0;
    study.Rows.clear();
    study.Rows.reserve(scan.Draws.size());
    for (size_t i = 0; i < scan.Draws.size(); ++i) {
        const ScanDraw& s = scan.Draws[i];
        const int d = inf - 1 + static_cast<int>(i);
        const DrawRecord& record = table.Row(d);
        HistoryRow row;
        row.Tirage = d + 1;
        row.Date = record.Date;
        row.TirageDuJour = record.TirageDuJour;
        int sum = 0;
        for (int k = 0; k < 20; ++k) {
            row.Numeros[static_cast<size_t>(k)] = static_cast<int16_t>(record.Numeros[k]);
            sum += record.Numeros[k];
        }
        row.Somme = static_cast<int16_t>(sum);
        row.Multiplicateur = static_cast<int16_t>(record.Multiplicateur);
        row.EcartPrec = s.EcartPrec;
        row.Ecart = s.Ecart;
        // A row where a broken gap stood shows 0: its reach count gave way to the absolute gap.
        row.Relatif = scan.HistoSuiteRelative.Contains(d)
                          ? int16_t{0}
                          : static_cast<int16_t>(std::abs(scan.HistoRelatif.ValueOr(d, 0)));
        if (d == sup - 1) {
            row.EnSuspens = LastRowPending(draws, request, item, d);
            study.RelatifEnSuspens = row.EnSuspens ? 1 : 0;
        }
        if (s.Sortie) {
            latestOutput = d + 1;
            row.N = static_cast<int16_t>(item);
            if (!eHeader) {
                row.S = s.Suite;
                study.HistoMap1[d] = 1;
            } else {
                row.S = static_cast<int16_t>(v);
                const bool nextHasItem = d + 1 < sup && table.Mask(d + 1).Has(item);
                const int gB = s.EcartPrec;
                if ((v == 0 && s.SuiteInitiale) || (gB == 0 && nextHasItem)) {
                    // The outputs that open the interval count as outputs after gap 0.
                    study.HistoMap1[d] = 2;
                    ++coupled;
                } else if (gB == 0) {
                    study.HistoMap1[d] = 1;
                } else if (nextHasItem) {
                    study.HistoMap1[d] = 2;
                    study.HistoMap1[d + 1] = 4;
                    ++coupled;
                } else {
                    study.HistoMap1[d] = 1;
                }
                // The draw where the gap v began.
                if (v > 0) study.HistoMap1[d - v] = study.HistoMap1.Contains(d - v) ? 5 : 3;
                study.HistoMap2[d] = 1;
            }
        }
        study.Rows.push_back(row);
    }

    GapMap brisesParEcart = std::move(scan.BrisesParEcart);
    static_cast<GapHistoryMaps&>(study) = std::move(static_cast<GapHistoryMaps&>(scan));

    const int n = sup - inf + 1;
    const int brises = n - static_cast<int>(study.HistoLignesBrises.size());
    view.SortisCaption = T(HistoryTexts::ListingSortis).arg(request.NbS);
    view.ToutCaption = T(HistoryTexts::ListingTout).arg(n);
    view.BrisesCaption = T(HistoryTexts::ListingBrises).arg(brises);
    view.BrisesEnabled = brises != 0;
    view.CurrentGap = QString::number(request.Ecart);
    view.MaxGap = QString::number(request.EcartMax);
    // The mean gap before an output, over the outputs of the interval.
    study.EtudeEcartMoyen.reset();
    if (request.NbS > 0 && !brisesParEcart.IsEmpty()) {
        const int32_t sum = SumKeyTimesCount(brisesParEcart.begin(), brisesParEcart.end(), 0);
        study.EtudeEcartMoyen = static_cast<double>(sum) / request.NbS;
        view.MeanGap = HistoryMeanText(*study.EtudeEcartMoyen);
    }
    // The board's position field counts the outputs listed.
    study.UpDownHistoMax = !study.HistoMap2.IsEmpty() ? study.HistoMap2.Count() : study.HistoMap1.Count();
    view.CurrentRun = QString::number(request.Suite);
    view.MaxRun = QString::number(request.SuiteMax);
    view.EcartHistoMax = request.EcartMax;
    view.TFocusMin = inf;
    view.TFocusMax = sup;
    // With no output listed, the latest draw of the interval.
    view.TFocusValue = latestOutput > 0 ? latestOutput : sup;

    if (view.Description && request.Mode == Mode::EcartsNums) {
        if (coupled > 0 && !request.Options.EcartsBrises) {
            const QString percent = NumberFormat::FormatFloatPattern(coupled * 100.0 / request.NbS, "00.00");
            *view.Description += T(HistoryTexts::CoupledRatio)
                                   .arg(QString::number(item), QString::number(coupled), QString::number(v),
                                        QString::number(request.NbS), percent);
        } else if (coupled > 0) {
            *view.Description += T(HistoryTexts::CoupledBrokenList);
        } else {
            *view.Description += T(HistoryTexts::CoupledNever).arg(item).arg(v);
        }
    }
    if (example) {
        view.GapStudyTitle = T(HistoryTexts::GapStudyTitleExample).arg(item).arg(inf).arg(sup);
    } else {
        view.GapStudyTitle = T(HistoryTexts::GapStudyTitle).arg(inf).arg(sup);
        view.GapStudyNote = view.Description;
        study.Description = *view.Description;
    }
    view.GapStudy = GapStudyInput{request.NbS, request.Ecart, std::move(brisesParEcart)};
    return view;
}
