#pragma once

#include "app/FormBases.h"
#include "draws/DrawFilter.h"

#include <QPoint>
#include <array>
#include <optional>

class CheckList;
class IntervalSource;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Session;
class SpinEdit;
struct Services;

// "Filtre de Base de données des tirages": the draw of the day, months, dates, days of the week
// and an interval of draws, kept in the session between openings and saved in ".flt" files of
// the data folder's "Filtres". Ends with 1 ("Filtre &Base Totale"), 6 ("Filtre &Historique") or 2
// ("Annuler"); "Numéros" copies the Numéros tab's interval, "Combinaisons" the interval of the
// combination statistics; the two applications need a valid interval, "Annuler" and the close box always close.
// Return applies the filter to the whole base, as its button does, but on a focused button, which it presses.
class TMontantJackpotBox : public TFormC {
    Q_OBJECT
public:
    static constexpr int BaseTotale = 1;
    static constexpr int Historique = 6;
    static constexpr int Annule = 2;

    TMontantJackpotBox(Session& session, Services& services, const IntervalSource& numeros, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Build();
    void FormShow();
    // The keys' place shows from the opening, as after a Tab.
    void ShowKeysAtOpening();
    // The close query of the two applications: false, after the message, while the interval is invalid.
    bool FormCloseQuery();
    void UncheckMonthsClick();             // "Décocher" of the months
    void UncheckDatesClick();              // "Décocher" of the dates
    void UncheckDaysClick();               // "Décocher" of the days
    void ResetFiltersClick();              // "&Réinitialiser les filtres"
    void WholeIntervalClick();             // "Entier"
    void CopyNumerosIntervalClick();       // "Numéros"
    void CopyCombinaisonsIntervalClick();  // "Combinaisons"
    void OpenFilterClick();
    void SaveFilterClick();
    void LowerDrawChanged();
    void UpperDrawChanged();
    void ShowFilter();
    void ShowInterval();
    void ItemChanged(QListWidget* list, QListWidgetItem* item);
    void Invalide();
    DrawFilter& Filter();

    Session& m_session;
    Services& m_services;
    const IntervalSource& m_numerosInterval;
    bool m_shownBefore = false;
    bool m_guard = false;
    std::optional<QPoint> m_position;
    IntervalleFiltre m_atOpening;

    CheckList* m_tirages = nullptr;
    CheckList* m_mois = nullptr;
    CheckList* m_dates = nullptr;
    CheckList* m_jours = nullptr;
    SpinEdit* m_inf = nullptr;
    SpinEdit* m_sup = nullptr;
    QPushButton* m_decocherMois = nullptr;
    QPushButton* m_decocherDates = nullptr;
    QPushButton* m_decocherJours = nullptr;
    QPushButton* m_reinitialiser = nullptr;
    QPushButton* m_entier = nullptr;
    QPushButton* m_numeros = nullptr;
    QPushButton* m_combinaisons = nullptr;
    QPushButton* m_ouvrir = nullptr;
    QPushButton* m_sauver = nullptr;
    QPushButton* m_baseTotale = nullptr;
    QPushButton* m_historique = nullptr;
    QPushButton* m_annuler = nullptr;
};
