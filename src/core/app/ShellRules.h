#pragma once

#include "app/DialogMessage.h"

#include <QDateTime>
#include <cstdint>
#include <optional>

// F1 serves the help at most once in a re-arm period, counted from the help served, so that a
// held-down key does not open several helps.
class HelpKeyGuard {
public:
    explicit HelpKeyGuard(int rearmMs) : m_rearmMs(rearmMs) {}
    // True when this press serves the help (and starts a new period).
    bool Accept(const QDateTime& now);

private:
    int m_rearmMs;
    std::optional<QDateTime> m_servedAt;
};

// Why a page of the help ("&Aide", F1) did not open: the file is not there, or nothing on the
// desktop opened it.
enum class HelpFailure { Missing, NotOpened };
// The one message when the help page does not open and the summary was tried in its place: why
// the help did not open, then that the summary follows, or, when it did not open either
// (`summaryWhy`), why.
DialogMessage HelpFallbackMessage(const QString& help, HelpFailure helpWhy, const QString& summary,
                                  std::optional<HelpFailure> summaryWhy);

// The shared context menu of the edit fields: what it offers by kind of field.
enum class FieldKind { Aucun, Edit, SpinEdit, Memo, MaskEdit, StringGrid, Autre };

struct PopupItems {
    bool Beep = false;  // the menu opens on nothing useful
    bool CopyVisible = false;
    bool CopyEnabled = false;
    bool PasteVisible = false;
};
// "C&oller" stays disabled until the first copy; the screen keeps that state.
PopupItems PopupFor(FieldKind kind, bool hasSelection);

// What "Co&pier" and "C&oller" do on a kind of field.
enum class MenuAction { Copier, Coller };
enum class ActionEffect { Beep, CopySelection, CopyCellText, Paste };
ActionEffect EffectOf(FieldKind kind, MenuAction action);

// Position of the archive progress bar: the share done in the batch when its size is known, else
// in the current file, as 1..10001 (10001 for an empty file).
int ArchiveProgressPosition(qint64 fileDone, qint64 fileSize, qint64 batchDone, qint64 batchSize);

// The about box: the size of its icon by the scaled left of its credits panel (16 to 64 pixels;
// 0, no icon, when the margin is narrower than the smallest).
int AboutIconSize(int panelLeft);
// Its background: the colour of row y between top and bottom, from c1 to c2 (0xBBGGRR), each
// component c1 + (c2 - c1) x (y - top) / (bottom - top) truncated; a zero height paints c1.
uint32_t GradientColor(uint32_t c1, uint32_t c2, int y, int top, int bottom);
