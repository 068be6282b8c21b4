#include "comblists/SubLists.h"

#include "app/AppTexts.h"
#include "comblists/CombLists.h"
#include "comblists/CombListsTexts.h"
#include "draws/DrawData.h"

#include <algorithm>

namespace {
using namespace CombListsTexts;
QString Utf8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

qsizetype SubListCount(qsizetype count, qsizetype size) {
    if (count <= 0 || size <= 0)
        return 0;
    return count / size + (count % size != 0 ? 1 : 0);
}

SubListRange SubListAt(qsizetype number, qsizetype size, qsizetype count) {
    if (number < 1 || size < 1)
        return {};
    const qsizetype begin = (number - 1) * size;
    if (begin >= count)
        return {count, count};
    return {begin, std::min(count, begin + size)};
}

std::array<int, 3> SousListes::NumerosInitiaux() const { return {1, m_nombre / 2 + m_nombre % 2, m_nombre}; }

void SousListes::Reset() {
    m_etat = Etat::Repos;
    m_taille = 1;
    m_nombre = 0;
}

bool SousListes::ResetIfStale(const CombList& main) {
    if (m_etat == Etat::Repos || main.Revision() == m_revision)
        return false;
    Reset();
    return true;
}

std::optional<DialogMessage> SousListes::Press(const CombList& main, int size) {
    ResetIfStale(main);
    const QString title = Utf8(AppTexts::MessageTitle);
    if (m_etat != Etat::Arme) {
        if (main.IsEmpty())
            return DialogMessage{Utf8(ListeMemoireVide), title, Utf8(CalculezDabord)};
        m_etat = Etat::Arme;
        m_tailleMax = int(std::min<qsizetype>(main.Count(), CapaciteListe));
        m_taille = m_tailleMax;
        m_revision = main.Revision();
        return std::nullopt;
    }
    m_taille = std::clamp(size, 1, m_tailleMax);
    m_nombre = int(SubListCount(main.Count(), m_taille));
    m_etat = Etat::Divise;
    m_revision = main.Revision();
    const bool one = m_nombre == 1;
    return DialogMessage{QString::number(m_nombre) + Utf8(one ? SousListeGeneree : SousListesGenerees), title,
                         Utf8(one ? PourLaVisualiser : PourLesVisualiser) + Utf8(ModeManipulation)};
}

bool SousListes::CopyTo(CombLists& lists, const DrawData& draws, int b, int number) {
    const CombList& main = lists.ListeComb;
    if (ResetIfStale(main) || m_etat != Etat::Divise)
        return false;
    const SubListRange range = SubListAt(number, m_taille, main.Count());
    if (range.Begin >= range.End)
        return false;
    CombList& buffer = lists.ListeTampon[std::size_t(b)];
    buffer.Reset(main.Layout(), Intervalle{draws.TirageInf, draws.TirageSup});
    buffer.Reserve(range.End - range.Begin);
    for (qsizetype i = range.Begin; i < range.End; ++i)
        buffer.Append(main.Record(i), main.RangsRemplis());
    return true;
}
