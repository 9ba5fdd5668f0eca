#include "sheet.h"

#include <algorithm>
#include <cstdio>

#include "csv.h"
#include "number_text.h"

CellValue NumberValue(double number) {
    CellValue value;
    value.kind = CellValue::Number;
    value.number = number;
    return value;
}

CellValue TextValue(std::string text) {
    CellValue value;
    value.kind = CellValue::Text;
    value.text = std::move(text);
    return value;
}

CellValue ErrorValue(const char* error) {
    CellValue value;
    value.kind = CellValue::Error;
    value.text = error;
    return value;
}

bool MakeSheet(const std::string& file, const std::string& text, Sheet* sheet,
               std::vector<std::string>* problems) {
    size_t before = problems->size();
    CsvRows rows;
    CsvError error;
    if (!ParseCsv(text, &rows, &error)) {
        problems->push_back(file + ":" + CellName(error.cell) + ": " + error.message);
        return false;
    }
    size_t columns = 0;
    for (const auto& record : rows) columns = std::max(columns, record.size());
    if (rows.size() > size_t(kSheetRows)) {
        problems->push_back(file + ": more rows than a sheet's " + std::to_string(kSheetRows));
        return false;
    }
    if (columns > size_t(kSheetColumns)) {
        problems->push_back(file + ": more columns than a sheet's " + std::to_string(kSheetColumns));
        return false;
    }
    sheet->file = file;
    sheet->rows = static_cast<int>(rows.size());
    sheet->columns = static_cast<int>(columns);
    sheet->cells.assign(rows.size() * columns, Cell());
    for (int r = 0; r < sheet->rows; ++r) {
        for (int c = 0; c < int(rows[r].size()); ++c) {
            const std::string& field = rows[r][c];
            Cell& cell = sheet->cells[size_t(r) * columns + c];
            double number;
            std::string message;
            if (field.empty()) {
                continue;
            } else if (field[0] == '=') {
                cell.isFormula = true;
                if (!ParseFormula(field, &cell.formula, &message))
                    problems->push_back(file + ":" + CellName({r, c}) + ": " + message);
            } else if (ParseNumber(field, &number)) {
                cell.constant = NumberValue(number);
            } else {
                cell.constant = TextValue(field);
            }
        }
    }
    return problems->size() == before;
}

bool ReadSheet(const std::string& file, Sheet* sheet, std::vector<std::string>* problems) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::string text;
    bool read = in != nullptr;
    if (in) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
        read = !std::ferror(in);
        std::fclose(in);
    }
    if (!read) {
        problems->push_back(file + ": cannot read the file");
        return false;
    }
    return MakeSheet(file, text, sheet, problems);
}
