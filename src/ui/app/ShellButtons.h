#pragma once

#include "app/ShellRules.h"
#include "app/Themes.h"
#include "draws/BoardState.h"

#include <QObject>
#include <QPointer>

class QPushButton;
class TAboutBox;
class QToolButton;
class QWidget;
class ResultatsBoard;
class Session;
struct Services;

// The shell's buttons on the Résultats board: the theme family button and its two contrast
// buttons, "&Aide" (also F1) and "&À propos...".
class ShellButtons : public QObject {
    Q_OBJECT
public:
    ShellButtons(ResultatsBoard& board, Session& session, Services& services, QWidget* mainWindow);

    // The theme of the run is known: the buttons show it.
    void ShowTheme();

signals:
    // A theme was stored: the program closes and starts again.
    void RestartRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ThemeMouseDown(Themes::Click click);
    void ThemeButtonClick(Themes::Contrast contrast);
    void HelpClick();
    // F1 of the main window: the help once per re-arm period.
    void HelpKeyPressed();
    void AboutClick();
    void Restyle();
    void BoardModeChanged(BoardMode mode);
    QToolButton* ThemeButton(Themes::Contrast c) const;

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    QWidget* m_mainWindow;
    HelpKeyGuard m_helpKey;
    // Made at the first click, then shown again where the user left it.
    QPointer<TAboutBox> m_aboutBox;
    int m_family = Themes::FamilyWindows;

    QToolButton* m_theme = nullptr;
    QToolButton* m_moderateTheme = nullptr;
    QToolButton* m_strongTheme = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
};
