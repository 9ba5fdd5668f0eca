// Calling a registered function as Excel does: each argument's cells passed
// in the form its type letter asks for, the function called with its real
// parameter list, and its result record read back as what the cell shows.
//   O  a range: pointers to the row count, the column count (uint16) and the
//      values row by row; every cell must hold a number.
//   E  one number: a pointer to a double; an empty cell passes 0.
//   R  the result: a pointer to a value record (number, text, error, or a
//      one-row array of two values that spills into the cell to the right).
//      A record of any other kind, or one that asks to be handed back for
//      freeing (xlbitDLLFree), shows #VALUE!.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "registrations.h"
#include "sheet.h"

// The cells of one argument, row by row. A number written in the formula is
// a range of one cell.
struct ArgumentCells {
    int rows;
    int columns;
    std::vector<CellValue> values;
};

// One argument in the form its letter asks for.
struct PassedArgument {
    char letter;
    uint16_t rows;
    uint16_t columns;
    std::vector<double> values;  // O: rows * columns values; E: the one number
};

// What a call shows: one value, or two when the result spills to the right.
struct CallResult {
    CellValue first;
    bool spills = false;
    CellValue second;
};

// True when the host can call a function of this type text with this many
// arguments: "R" and then one O or E per argument.
bool CanCall(const std::string& typeText, size_t argumentCount);

// Puts the cells in the form the letter asks for. False, with the value the
// cell shows instead, when they cannot be passed: an error among them gives
// that error; a text or an empty cell in a range, a text or a range of
// several cells for a number give #VALUE!.
bool PassArgument(char letter, const ArgumentCells& cells, PassedArgument* passed, CellValue* shown);

// Calls the function with the arguments that CanCall and PassArgument
// accepted, and reads its result.
CallResult CallFunction(const Registration& function, const std::vector<PassedArgument>& arguments);

// Excel's text for an error code ("#VALUE!" for 15).
const char* ErrorText(uint16_t code);
