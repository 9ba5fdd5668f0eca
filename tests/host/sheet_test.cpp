// Making a sheet of a file's text: the size of sheet the host can hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet.h"

namespace {

// `rows` lines, the first of `columns` empty fields.
std::string Rectangle(size_t rows, size_t columns) {
    return std::string(columns - 1, ',') + std::string(rows, '\n');
}

TEST(Sheet, TurnsAwayARectangleTooLargeToHoldInsteadOfRunningOutOfMemory) {
    // 216 KB of commas and line ends lay out 16384 x 200000 cells, within an
    // Excel sheet: the host asked for them all and died of std::bad_alloc.
    Sheet sheet;
    std::vector<std::string> problems;
    EXPECT_FALSE(MakeSheet("t.csv", Rectangle(200000, 16384), &sheet, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "t.csv: 200000 rows of up to 16384 columns: more cells than the host holds, 1048576");

    problems.clear();
    EXPECT_FALSE(MakeSheet("t.csv", Rectangle(1025, 1024), &sheet, &problems));
    EXPECT_EQ(problems.size(), 1u);
    problems.clear();
    ASSERT_TRUE(MakeSheet("t.csv", Rectangle(1024, 1024), &sheet, &problems));
    EXPECT_EQ(sheet.cells.size(), kMostCells);
}

}  // namespace
