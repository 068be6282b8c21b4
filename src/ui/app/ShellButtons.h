#pragma once

#include "app/ShellRules.h"
#include "app/Themes.h"
#include "draws/BoardState.h"

#include <QObject>

class EditContextMenu;
class QPushButton;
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
    void ThemeMouseDown(Themes::Click click);
    void SpeedButtonClick(Themes::Contrast contrast);
    void ButtonAideClick();
    // F1 of the main window: the help once per re-arm period.
    void FormShortCutF1();
    void ButtonAproposClick();

    int FamilyShown() const { return m_family; }
    QToolButton* Theme() const { return m_theme; }
    QToolButton* SpeedButton1() const { return m_speed1; }
    QToolButton* SpeedButton2() const { return m_speed2; }
    QPushButton* ButtonAide() const { return m_aide; }
    QPushButton* ButtonApropos() const { return m_apropos; }
    EditContextMenu* Menu() const { return m_menu; }

signals:
    // A theme was stored: the program closes and starts again.
    void RestartRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restyle();
    void BoardModeChanged(BoardMode mode);
    QToolButton* SpeedButton(Themes::Contrast c) const;

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    QWidget* m_mainWindow;
    HelpKeyGuard m_helpKey;
    int m_family = Themes::FamilyWindows;

    QToolButton* m_theme = nullptr;
    QToolButton* m_speed1 = nullptr;
    QToolButton* m_speed2 = nullptr;
    QPushButton* m_aide = nullptr;
    QPushButton* m_apropos = nullptr;
    EditContextMenu* m_menu = nullptr;
};
