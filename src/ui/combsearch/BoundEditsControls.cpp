#include "combsearch/BoundEditsControls.h"

#include "comblists/CombinaisonsTab.h"
#include "comblists/CombLists.h"
#include "combsearch/BoundEdits.h"
#include "combsearch/BoundEditsControlsNames.h"
#include "widgets/TUpDown.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
BoundPairModel::UpDown State(const TUpDown* u) { return {u->Min(), u->Max(), u->Position()}; }
}  // namespace

BoundEditsControls::BoundEditsControls(CombinaisonsTab& tab)
    : QObject(&tab), m_tab(tab) {
    setObjectName(QLatin1String(BoundEditsControlsNames::Controls));
    for (int i = 0; i < 9; ++i) {
        Row& r = m_rows[std::size_t(i)];
        r.lo = tab.BoundEdit(i, true);
        r.hi = tab.BoundEdit(i, false);
        r.uLo = tab.BoundUpDown(i, true);
        r.uHi = tab.BoundUpDown(i, false);
        if (!r.lo || !r.hi || !r.uLo || !r.uHi) continue;
        for (QLineEdit* e : {r.lo, r.hi}) e->installEventFilter(this);
        connect(r.lo, &QLineEdit::textEdited, this, [this, i](const QString& t) { Run(i, Act::TypeLo, false, t); });
        connect(r.hi, &QLineEdit::textEdited, this, [this, i](const QString& t) { Run(i, Act::TypeHi, false, t); });
        // The steps go through the rules; the up-down itself moves nothing.
        r.uLo->SetChanging([this, i](int next) {
            Run(i, Act::StepLo, next > m_rows[std::size_t(i)].uLo->Position());
            return false;
        });
        r.uHi->SetChanging([this, i](int next) {
            Run(i, Act::StepHi, next > m_rows[std::size_t(i)].uHi->Position());
            return false;
        });
    }
}

int BoundEditsControls::RowOf(QObject* field, bool& lower) const {
    for (int i = 0; i < 9; ++i) {
        if (m_rows[std::size_t(i)].lo == field) {
            lower = true;
            return i;
        }
        if (m_rows[std::size_t(i)].hi == field) {
            lower = false;
            return i;
        }
    }
    return -1;
}

void BoundEditsControls::Run(int i, Act act, bool up, const QString& text) {
    if (m_writing) return;
    Row& r = m_rows[std::size_t(i)];
    BoundPairModel m;
    m.Load(r.lo->text(), r.hi->text(), State(r.uLo), State(r.uHi));
    switch (act) {
    case Act::TypeLo:
        // The rule depends on the new text only; the field already shows it.
        m.Load(QString(), r.hi->text(), State(r.uLo), State(r.uHi));
        if (!m.TypeLo(text)) {
            r.lo->undo();  // a paste that is not a whole number
            return;
        }
        break;
    case Act::TypeHi:
        m.Load(r.lo->text(), QString(), State(r.uLo), State(r.uHi));
        if (!m.TypeHi(text)) {
            r.hi->undo();
            return;
        }
        break;
    case Act::ExitLo: m.LoExit(); break;
    case Act::ExitHi: m.HiExit(); break;
    case Act::StepLo: m.StepLo(up); break;
    case Act::StepHi: m.StepHi(up); break;
    }
    m_writing = true;
    r.uLo->SetRange(m.ULo().Min, m.ULo().Max);
    r.uLo->SetPosition(m.ULo().Position);
    r.uHi->SetRange(m.UHi().Min, m.UHi().Max);
    r.uHi->SetPosition(m.UHi().Position);
    if (r.lo->text() != m.Lo()) r.lo->setText(m.Lo());
    if (r.hi->text() != m.Hi()) r.hi->setText(m.Hi());
    m_writing = false;
}

bool BoundEditsControls::eventFilter(QObject* watched, QEvent* e) {
    bool lower = false;
    const int i = RowOf(watched, lower);
    // While the window is destroyed, an edit already past its own destructor still gets events
    // (the focus leaving it): it is no longer a QLineEdit and nothing must run for it.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (i < 0 || !field) return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace) return true;
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            const Row& r = m_rows[std::size_t(i)];
            if ((lower ? r.uLo : r.uHi)->isEnabled()) Run(i, lower ? Act::StepLo : Act::StepHi, k->key() == Qt::Key_Up);
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t.front().isPrint()) {
            const bool boundsMode = m_tab.CurrentKind() == StudyKind::SelonLesBornes;
            if (!BoundKeyAccepted(t.front(), boundsMode, BoundPairModel::IsPendingText(field->text()))) return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        Run(i, lower ? Act::ExitLo : Act::ExitHi);
    } else if (e->type() == QEvent::MouseButtonRelease) {
        field->selectAll();
    }
    return QObject::eventFilter(watched, e);
}
