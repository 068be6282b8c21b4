#pragma once

#include "gapstudy/EtudeEcartsTab.h"

#include <QObject>

class HistoryNavigation;
struct GapNavAction;
struct Services;

// What the gap table asks of the Historiques tab: the figures of its header for a save, and the
// draw of a double-click put in view there.
class GapHistoryLink : public QObject, public GapFigureSource {
    Q_OBJECT
public:
    GapHistoryLink(HistoryNavigation& history, Services& services, QObject* parent = nullptr);

    std::array<QString, 10> Figures() const override;

    // The Historiques page in front with the listing the action names: the draws at which the gap
    // was reached, or at which it broke when that listing holds any; then the draw the action
    // names (the listing's latest when it names none) put in view.
    void Apply(const GapNavAction& action);

private:
    HistoryNavigation& m_history;
    Services& m_services;
};
