// A two-dimensional table of texts as the table writer takes it: the first
// index is the column, the second the row, each with its own lower and upper
// bound. The row whose index is exactly 1 is the heading row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirvex {

class TextTable {
public:
    TextTable(std::int32_t columnLower, std::int32_t columnUpper, std::int32_t rowLower,
              std::int32_t rowUpper);

    std::int32_t ColumnLower() const { return mColumnLower; }
    std::int32_t ColumnUpper() const { return mColumnUpper; }
    std::int32_t RowLower() const { return mRowLower; }
    std::int32_t RowUpper() const { return mRowUpper; }

    std::string& At(std::int32_t column, std::int32_t row);
    const std::string& At(std::int32_t column, std::int32_t row) const;

    // Grows (or shrinks) the row range to end at rowUpper, keeping the contents.
    void ResizeRows(std::int32_t rowUpper);

private:
    std::size_t IndexOf(std::int32_t column, std::int32_t row) const;
    std::size_t ColumnCount() const;

    std::int32_t mColumnLower;
    std::int32_t mColumnUpper;
    std::int32_t mRowLower;
    std::int32_t mRowUpper;
    std::vector<std::string> mCells;  // row after row
};

}  // namespace mirvex
