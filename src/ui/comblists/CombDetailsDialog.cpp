#include "comblists/CombDetailsDialog.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "comblists/CombDetailsDialogNames.h"
#include "comblists/CombLists.h"
#include "comblists/CombListsTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CombDetailsDialog::CombDetailsDialog(const CombLists& lists, const CombEngine& engine, QWidget* parent)
    : QDialog(parent), m_lists(lists), m_engine(engine) {
    setObjectName(QLatin1String(CombDetailsDialogNames::Dialog));
    setWindowTitle(QString::fromUtf8(AppTexts::MessageTitle));
    auto* instruction = new QLabel(QString::fromUtf8(CombListsTexts::DetailsInstruction), this);
    instruction->setObjectName(QLatin1String(CombDetailsDialogNames::Instruction));
    QFont big = instruction->font();
    big.setBold(true);
    instruction->setFont(big);
    m_content = new QLabel(this);
    m_content->setObjectName(QLatin1String(CombDetailsDialogNames::Content));
    m_stop = new QPushButton(QString::fromUtf8(CombListsTexts::DetailsStopButton), this);
    m_stop->setObjectName(QLatin1String(CombDetailsDialogNames::Stop));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QLatin1String(CombDetailsDialogNames::Ok));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addWidget(m_content);
    layout->addLayout(buttons);
    connect(m_stop, &QPushButton::clicked, this, [this] { done(DialogResult::Premier); });
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    m_timer = new QTimer(this);
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &CombDetailsDialog::Refresh);
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
    Refresh();
    m_timer->start();
}

void CombDetailsDialog::reject() { done(DialogResult::Ferme); }

void CombDetailsDialog::Refresh() { m_content->setText(DetailsBusyContent(m_lists, m_engine)); }
