// A worksheet as the host holds it: the rectangle of cells that its file
// lays out (as many rows as the file has records, as many columns as its
// longest record), each cell empty, a number, a text or a formula.
#pragma once

#include <string>
#include <vector>

#include "formula.h"
#include "reference.h"

// What a cell shows. An error is one of Excel's error texts ("#VALUE!").
struct CellValue {
    enum Kind { Empty, Number, Text, Error } kind = Empty;
    double number = 0;
    std::string text;  // the text or the error text
};

CellValue NumberValue(double number);
CellValue TextValue(std::string text);
CellValue ErrorValue(const char* error);

struct Cell {
    bool isFormula = false;
    CellValue constant;  // the content of a cell that is not a formula
    Formula formula;
};

struct Sheet {
    std::string file;
    int rows = 0;
    int columns = 0;
    std::vector<Cell> cells;  // row by row

    bool Contains(CellRef cell) const {
        return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
    }
    const Cell& At(CellRef cell) const { return cells[size_t(cell.row) * columns + cell.column]; }
};

// Makes a sheet of a file's text. Every field that is not a formula, a number
// or empty is a text. False when the text is not a worksheet; each problem is
// then one line "FILE:CELL: message" in problems.
bool MakeSheet(const std::string& file, const std::string& text, Sheet* sheet,
               std::vector<std::string>* problems);

// Reads the file and makes its sheet; a file that cannot be read is a problem
// "FILE: message".
bool ReadSheet(const std::string& file, Sheet* sheet, std::vector<std::string>* problems);
