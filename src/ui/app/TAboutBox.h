#pragma once

#include "app/FormBases.h"

#include <QPoint>

class QLabel;
class QPushButton;
class QTimer;

// "À propos...": the credits scroll upwards in a loop over a black panel. The box is laid out at
// the window's scale on its first show only, and comes back where it was when last active.
class TAboutBox : public TFormC {
    Q_OBJECT
public:
    // mainHeight and pixelsPerInch: the scaled main window's height and the screen's.
    explicit TAboutBox(QWidget* parent = nullptr, int mainHeight = 577, int pixelsPerInch = 96);

    QPushButton* BitBtnOK() const { return m_ok; }
    QWidget* PicturePanel() const { return m_panel; }
    QWidget* CreditsPanel() const { return m_secret; }
    QLabel* Credits() const { return m_credits; }
    QLabel* Icon() const { return m_icon; }
    QTimer* ScrollTimer() const { return m_scroll; }
    int ShowCount() const { return m_showCount; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void LayOut();
    void Scroll();

    int m_mainHeight;
    int m_ppi;
    int m_showCount = 0;
    QPoint m_place;
    QPushButton* m_ok = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_titlePicture = nullptr;
    QWidget* m_secret = nullptr;
    QLabel* m_credits = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_icon = nullptr;
    QTimer* m_scroll = nullptr;
};
