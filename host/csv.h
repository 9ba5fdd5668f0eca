// Reading a worksheet file: comma-separated fields, one record a line
// (LF or CRLF). A field in double quotes may hold commas, line breaks and
// doubled quotes (""); a quote inside an unquoted field is an ordinary
// character. A UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reference.h"

using CsvRows = std::vector<std::vector<std::string>>;

struct CsvError {
    CellRef cell;  // the field where reading failed
    std::string message;
};

// Splits the text into records of fields. False, with the error, when a
// quoted field is not closed or text follows its closing quote.
bool ParseCsv(std::string_view text, CsvRows* rows, CsvError* error);
