/*
 * Pure rules of the main window's shell: the help-key throttle, the context menu of the edit
 * fields, the archive progress position, the about box's icon and gradient, and the help fallback
 * message. Only HelpKeyGuard keeps state between calls.
 */
#include "app/ShellRules.h"

#include "app/AppTexts.h"

bool HelpKeyGuard::Accept(const QDateTime& now) {
    // Refused presses leave m_servedAt alone, so the period runs from the help served. With 500
    // ms, presses at +200 and +400 are refused and one at +500 serves. A negative gap, from a
    // clock moved back, also serves.
    if (m_servedAt && m_servedAt->msecsTo(now) < m_rearmMs && m_servedAt->msecsTo(now) >= 0) return false;
    m_servedAt = now;
    return true;
}

PopupItems PopupFor(FieldKind kind, bool hasSelection) {
    PopupItems p;
    switch (kind) {
        case FieldKind::Edit:
        case FieldKind::SpinEdit:
            p.CopyVisible = p.PasteVisible = true;
            p.CopyEnabled = hasSelection;
            return p;
        case FieldKind::Memo:
            // The items keep their last state.
            p.Beep = true;
            p.CopyVisible = p.PasteVisible = true;
            p.CopyEnabled = hasSelection;
            return p;
        // A masked field offers no item and does not beep.
        case FieldKind::MaskEdit:
            return p;
        // The grid offers copy only, always enabled, because it copies the cell's text rather than
        // a selection.
        case FieldKind::StringGrid:
            p.CopyVisible = p.CopyEnabled = true;
            return p;
        case FieldKind::Aucun:
        case FieldKind::Autre:
            break;
    }
    // With no field, or an unknown kind, nothing is offered and the menu beeps.
    p.Beep = true;
    return p;
}

ActionEffect EffectOf(FieldKind kind, MenuAction action) {
    switch (kind) {
        case FieldKind::Edit:
        case FieldKind::SpinEdit:
            return action == MenuAction::Copier ? ActionEffect::CopySelection : ActionEffect::Paste;
        case FieldKind::Memo:
            return action == MenuAction::Copier ? ActionEffect::CopySelection : ActionEffect::Beep;
        case FieldKind::StringGrid:
            return action == MenuAction::Copier ? ActionEffect::CopyCellText : ActionEffect::Beep;
        // This also covers MaskEdit, whose menu offers nothing.
        default:
            return ActionEffect::Beep;
    }
}

int ArchiveProgressPosition(qint64 fileDone, qint64 fileSize, qint64 batchDone, qint64 batchSize) {
    // Example: 50 done of 200 gives 50 × 10000 / 200 + 1 = 2501; a known batch size replaces the
    // file's share.
    qint64 pos = fileSize == 0 ? 10001 : fileDone * 10000 / fileSize + 1;
    if (batchSize != 0) pos = batchDone * 10000 / batchSize + 1;
    return static_cast<int>(pos);
}

int AboutIconSize(int panelLeft) {
    const struct {
        int from, to, size;
    } table[] = {{30, 37, 16}, {38, 45, 24}, {46, 53, 32}, {54, 61, 40}, {62, 77, 48}};
    // The rows run without a gap from 30 to 77: a left of 40 gives 24, and 78 or more gives 64.
    for (const auto& row : table)
        if (panelLeft >= row.from && panelLeft <= row.to) return row.size;
    // A margin narrower than the table's first row takes the small icon while it holds it, and no
    // icon below that: the large one would lie across the box's edge.
    if (panelLeft < 30) return panelLeft >= 16 ? 16 : 0;
    return 64;
}

uint32_t GradientColor(uint32_t c1, uint32_t c2, int y, int top, int bottom) {
    if (bottom == top) return c1;
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int a = int((c1 >> shift) & 0xFF);
        const int b = int((c2 >> shift) & 0xFF);
        // The division truncates: a component going from 0 to 255, at y 5 of 0..10, gives 1275 /
        // 10 = 127. The top byte of the result stays 0.
        const int v = a + (b - a) * (y - top) / (bottom - top);
        out |= uint32_t(v & 0xFF) << shift;
    }
    return out;
}

namespace {
QString Why(const QString& path, HelpFailure why) {
    return QString::fromUtf8(why == HelpFailure::Missing ? AppTexts::HelpPageMissing : AppTexts::HelpPageNoViewer)
        .arg(path);
}
}  // namespace

DialogMessage HelpFallbackMessage(const QString& help, HelpFailure helpWhy, const QString& summary,
                                  std::optional<HelpFailure> summaryWhy) {
    const QString title = QString::fromUtf8(AppTexts::HelpTitle);
    // An empty summaryWhy means the summary opened: the body is the help's reason, a blank line,
    // then the notice that the summary follows. Otherwise both reasons follow, one per line, under
    // the other headline.
    if (!summaryWhy)
        return {QString::fromUtf8(AppTexts::HelpNotOpened), title,
                Why(help, helpWhy) + QStringLiteral("\n\n") + QString::fromUtf8(AppTexts::SummaryFollows)};
    return {QString::fromUtf8(AppTexts::HelpNorSummary), title,
            Why(help, helpWhy) + QStringLiteral("\n") + Why(summary, *summaryWhy)};
}
