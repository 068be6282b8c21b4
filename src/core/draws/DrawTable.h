#pragma once

#include "draws/DrawRecord.h"
#include "draws/NumberMask.h"

#include <QString>
#include <optional>
#include <vector>

// The draws, oldest first: draw n (counted from 1) is row n - 1. Room for DrawCapacity rows,
// zero-filled beyond Count(). Each row keeps its numbers as a bit set for the statistics kernels.
class DrawTable {
public:
    DrawTable();

    int Count() const { return m_count; }
    static constexpr int Capacity() { return DrawRules::DrawCapacity; }
    const DrawRecord& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    const NumberMask& Mask(int row) const { return m_masks[static_cast<size_t>(row)]; }
    const DrawRecord* Rows() const { return m_rows.data(); }

    // False (and nothing changes) when the table is full. The record is not checked here:
    // loaders run CheckDrawTable.
    bool Append(const DrawRecord& record);
    void Clear();

private:
    std::vector<DrawRecord> m_rows;
    std::vector<NumberMask> m_masks;
    int m_count = 0;
};

// The problem of one row in French, or nothing when the row follows the table's rules.
// previous is the row before it (nullptr for row 0).
std::optional<QString> CheckDrawRecord(const DrawRecord& record, const DrawRecord* previous);
// The first bad row as "Tirage n : problem", or nothing.
std::optional<QString> CheckDrawTable(const DrawTable& table);

// AnneeJour of a YYYYMMDD date, or nothing when the date does not exist.
std::optional<int32_t> AnneeJourOf(int32_t date);
