/*
 * Keeps a table's cells in one vector, row after row, inside bounds the caller chooses. At reaches
 * a cell through IndexOf, which throws a MirvexError for any cell outside the bounds.
 */
#include "rtf/TextTable.h"

#include "base/Error.h"

namespace mirvex {

// The table starts with no rows (upper bound one below lower), so ResizeRows makes the only row
// check and the only allocation.
TextTable::TextTable(std::int32_t columnLower, std::int32_t columnUpper, std::int32_t rowLower,
                     std::int32_t rowUpper)
    : mColumnLower(columnLower), mColumnUpper(columnUpper), mRowLower(rowLower), mRowUpper(rowLower - 1) {
    // One below the lower bound is allowed and gives a table with no columns.
    if (columnUpper < columnLower - 1) {
        throw MirvexError("A table cannot end before its first column.", ErrorNumber::SubscriptOutOfRange);
    }
    ResizeRows(rowUpper);
}

std::size_t TextTable::ColumnCount() const {
    return static_cast<std::size_t>(mColumnUpper - mColumnLower + 1);
}

void TextTable::ResizeRows(std::int32_t rowUpper) {
    if (rowUpper < mRowLower - 1) {
        throw MirvexError("A table cannot end before its first row.", ErrorNumber::SubscriptOutOfRange);
    }
    mRowUpper = rowUpper;
    // The column count is fixed and storage is row after row, so this adds or drops whole rows at
    // the end and every kept cell keeps its index.
    mCells.resize(ColumnCount() * static_cast<std::size_t>(mRowUpper - mRowLower + 1));
}

std::size_t TextTable::IndexOf(std::int32_t column, std::int32_t row) const {
    if (column < mColumnLower || column > mColumnUpper || row < mRowLower || row > mRowUpper) {
        throw MirvexError("Table cell (" + std::to_string(column) + ", " + std::to_string(row) +
                              ") lies outside the table.",
                          ErrorNumber::SubscriptOutOfRange);
    }
    // For columns 1 to 3 and rows 0 to 5, cell (2, 1) lies at 1 * 3 + 1 = 4.
    return static_cast<std::size_t>(row - mRowLower) * ColumnCount() +
           static_cast<std::size_t>(column - mColumnLower);
}

std::string& TextTable::At(std::int32_t column, std::int32_t row) { return mCells[IndexOf(column, row)]; }

const std::string& TextTable::At(std::int32_t column, std::int32_t row) const {
    return mCells[IndexOf(column, row)];
}

}  // namespace mirvex
