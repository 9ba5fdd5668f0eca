// Evaluating a sheet: every formula calls its registered function with its
// arguments' cells, and the cells show what Excel would show.
//   #NAME?   no function is registered under the formula's name
//   #REF!    an argument reaches outside the sheet
//   #VALUE!  an argument's cells cannot be passed as its type letter asks,
//            or the formula gives a different number of arguments than the
//            function takes
//   #CIRC!   the formula depends on its own value, or on a cell that does
//            (Excel warns and shows 0; the host makes it an error)
//   #SPILL!  the result is two values and the cell to the right is not
//            empty or lies outside the sheet
//   #NUM!    the function answered a number that is infinite or not a number
// An error in an argument's cells is the formula's value; of several, the
// first in argument order and, within a range, row by row.
#pragma once

#include <vector>

#include "sheet.h"

// Formulas may depend on one another only this deep; a deeper chain is
// turned away rather than risk the stack.
constexpr int kDeepestChain = 10000;

struct EvaluatedSheet {
    std::vector<CellValue> values;  // row by row, as the sheet's cells
    bool tooDeep = false;           // a chain of formulas was deeper than kDeepestChain
    CellRef deepCell{0, 0};         // the formula where the chain was cut

    const CellValue& At(const Sheet& sheet, CellRef cell) const {
        return values[size_t(cell.row) * sheet.columns + cell.column];
    }
};

EvaluatedSheet EvaluateSheet(const Sheet& sheet);
