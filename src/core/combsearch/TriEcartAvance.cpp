#include "combsearch/TriEcartAvance.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

int TriEcartAvanceModel::Field::Value() const {
    bool ok = false;
    const int v = Text.toInt(&ok);
    return ok ? std::clamp(v, Min, Max) : Min;
}

TriEcartAvanceModel::TriEcartAvanceModel() { Show(0); }

void TriEcartAvanceModel::Show(int intervalLength) {
    if (m_active) return;
    m_item = DefaultItem;
    m_rang = Field{0, Size(), QStringLiteral("4")};
    m_ecart = Field{0, std::max(intervalLength, 0), QStringLiteral("0")};
}

void TriEcartAvanceModel::ChooseItem(int item) {
    if (item < 0 || item >= ItemCount) return;
    m_item = item;
    m_rang.Max = Size();
    m_rang.Text = QString::number(Size());
}

bool TriEcartAvanceModel::Edit(Field& field, const QString& text) {
    if (text.isEmpty()) {
        field.Text.clear();
        return true;
    }
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) return false;
    field.Text = QString::number(std::clamp<qlonglong>(v, field.Min, field.Max));
    return true;
}

bool TriEcartAvanceModel::ReadOnlyAfterKeyDown(int key) { return key == Qt::Key_Delete; }

bool TriEcartAvanceModel::ReadOnlyAfterChar(QChar c) {
    return c == QChar(u'\b') || c == QChar(u'+') || c == QChar(u'-');
}

QString TriEcartAvanceModel::ItemText(int item) { return QStringLiteral("COMB%1").arg(item + 2); }
