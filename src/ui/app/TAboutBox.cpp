#include "app/TAboutBox.h"
#include "app/TAboutBoxNames.h"

#include "app/AppTexts.h"
#include "app/Scaling.h"
#include "app/ShellRules.h"
#include "widgets/Colors.h"
#include "widgets/ReadableTexts.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Design units of the box before its first show.
constexpr QRect kPanel(40, 12, 170, 220);
constexpr QRect kTitlePicture(5, 8, 159, 70);
constexpr QRect kSecret(5, 84, 160, 130);
constexpr QRect kPicture(220, 12, 258, 218);
constexpr QRect kOk(85, 240, 80, 28);
constexpr QSize kBox(488, 278);

QPixmap Picture(QSize size, const QString& text, bool balls) {
    QPixmap p(size.expandedTo(QSize(1, 1)));
    p.fill(QColor(0x10, 0x20, 0x60));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (balls) {
        const int d = std::max(4, size.width() / 8);
        for (int i = 0; i < 12; ++i) {
            const QRect r((i % 4) * d * 2 + d / 2, (i / 4) * d * 2 + d / 2, d + d / 2, d + d / 2);
            g.setBrush(i % 3 == 0 ? QColor(255, 200, 40) : QColor(60, 120, 230));
            g.setPen(Qt::white);
            g.drawEllipse(r);
            g.drawText(r, Qt::AlignCenter, QString::number(i * 6 + 1));
        }
    }
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(std::max(6, size.height() / 4));
    g.setFont(f);
    g.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::AlignBottom, text);
    return p;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent, int mainHeight, int pixelsPerInch)
    : TFormC(parent), m_mainHeight(mainHeight), m_ppi(pixelsPerInch > 0 ? pixelsPerInch : 96) {
    setObjectName(QLatin1String(TAboutBoxNames::AboutBox));
    setWindowTitle(QString::fromUtf8(AppTexts::AboutCaption));
    resize(kBox);
    SetPaintedGround(this, FromBgr(0xFFDB97), FromBgr(0xFFF9EC));
    m_panel = new QWidget(this);
    m_panel->setObjectName(QLatin1String(TAboutBoxNames::Panel));
    m_panel->setGeometry(kPanel);
    m_panel->setAutoFillBackground(true);
    QPalette black = m_panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    m_panel->setPalette(black);
    m_titlePicture = new QLabel(m_panel);
    m_titlePicture->setObjectName(QLatin1String(TAboutBoxNames::TitlePicture));
    m_titlePicture->setGeometry(kTitlePicture);
    m_titlePicture->setScaledContents(true);
    m_secret = new QWidget(m_panel);
    m_secret->setObjectName(QLatin1String(TAboutBoxNames::Secret));
    m_secret->setGeometry(kSecret);
    m_credits = new QLabel(QString::fromUtf8(AppTexts::AboutCredits), m_secret);
    m_credits->setObjectName(QLatin1String(TAboutBoxNames::Credits));
    m_credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_credits->setWordWrap(true);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QLatin1String(TAboutBoxNames::Picture));
    m_picture->setGeometry(kPicture);
    m_picture->setScaledContents(true);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QLatin1String(TAboutBoxNames::Icon));
    m_icon->hide();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QLatin1String(TAboutBoxNames::Ok));
    m_ok->setGeometry(kOk);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // At the design size until the first show lays the box out.
    m_credits->setFixedWidth(kSecret.width());
    m_credits->adjustSize();
    m_titlePicture->setPixmap(Picture(kTitlePicture.size(), QString::fromUtf8(AppTexts::ApplicationTitle), false));
    m_picture->setPixmap(Picture(kPicture.size(), QString(), true));
    m_scroll = new QTimer(this);
    m_scroll->setInterval(AppTexts::AboutScrollMs);
    connect(m_scroll, &QTimer::timeout, this, &TAboutBox::Scroll);
}

// At the window's scale: a = 1.3 x its height / 1396, fonts also by 120 / pixels per inch.
void TAboutBox::LayOut() {
    const double a = 1.3 * m_mainHeight / DialogReferenceHeight;
    const double b = 1.25 * 96.0 / m_ppi;
    const int m = RoundHalfUp(a * 100);
    resize(MulDivRound(width(), m, 100), MulDivRound(height(), m, 100));
    for (QWidget* w : std::initializer_list<QWidget*>{m_panel, m_titlePicture, m_secret, m_picture, m_ok})
        w->setGeometry(ScaleRectBy(w->geometry(), m, 100));
    QFont okFont = m_ok->font();
    okFont.setPointSize(std::max(1, RoundHalfUp(b * a * 10)));
    m_ok->setFont(okFont);
    QFont creditsFont(QStringLiteral("Tahoma"));
    creditsFont.setPointSize(std::max(1, RoundHalfUp(b * a * 8)));
    m_credits->setFont(creditsFont);
    const int icon = AboutIconSize(m_panel->x());
    if (icon > 0) {
        m_icon->setGeometry((m_panel->x() - icon) / 2, m_panel->y(), icon, icon);
        m_icon->setPixmap(Picture({icon, icon}, QString(), false));
        m_icon->show();
    }
    m_titlePicture->resize(RoundHalfUp(a * 159), RoundHalfUp(a * 70));
    m_titlePicture->setPixmap(Picture(m_titlePicture->size(), QString::fromUtf8(AppTexts::ApplicationTitle), false));
    m_picture->resize(RoundHalfUp(a * 258), RoundHalfUp(a * 218));
    m_picture->setPixmap(Picture(m_picture->size(), QString(), true));
    m_scroll->setInterval(std::max(1, RoundHalfUp(AppTexts::AboutScrollMs / a)));
    // A low button grows and moves up, never over the picture panel; the box grows to hold it.
    if (m_ok->height() < 30) {
        const int top = std::max(m_ok->y() - 7, m_panel->geometry().bottom() + 3);
        m_ok->setGeometry(m_ok->x(), top, m_ok->width(), 30);
        if (m_ok->geometry().bottom() + 4 > height()) resize(width(), m_ok->geometry().bottom() + 4);
    }
    if (m_ok->width() < 58) m_ok->setGeometry(m_panel->x() + (m_panel->width() - 58) / 2, m_ok->y(), 58, m_ok->height());
    m_credits->setFixedWidth(m_secret->width());
    m_credits->adjustSize();
    m_credits->move(0, m_secret->height());
}

void TAboutBox::showEvent(QShowEvent* e) {
    if (m_showCount == 0) {
        LayOut();
        PlaceDialog(*this, parentWidget());
    } else {
        move(m_place);
    }
    ++m_showCount;
    m_secret->show();
    m_scroll->start();
    TFormC::showEvent(e);
}

void TAboutBox::hideEvent(QHideEvent* e) {
    m_place = pos();
    m_scroll->stop();
    TFormC::hideEvent(e);
}

void TAboutBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) m_place = pos();
    TFormC::changeEvent(e);
}

// The credits rise one pixel a step and start again below the panel once gone.
void TAboutBox::Scroll() {
    int y = m_credits->y() - 1;
    if (y + m_credits->height() < 0) y = m_secret->height();
    m_credits->move(0, y);
}

void TAboutBox::paintEvent(QPaintEvent*) {
    QPainter g(this);
    PaintGround(this, g);
}
