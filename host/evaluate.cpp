#include "evaluate.h"

#include "marshal.h"
#include "registrations.h"

namespace {

struct Evaluation {
    enum State : unsigned char { Pending, InProgress, Done };

    const Sheet& sheet;
    EvaluatedSheet result;
    std::vector<State> state;
    int depth = 0;

    explicit Evaluation(const Sheet& s)
        : sheet(s), state(size_t(s.rows) * s.columns, Pending) {
        result.values.resize(state.size());
    }

    size_t Index(CellRef cell) const { return size_t(cell.row) * sheet.columns + cell.column; }

    CellValue ValueAt(CellRef cell) {
        size_t here = Index(cell);
        if (state[here] == Done) return result.values[here];
        if (state[here] == InProgress) return ErrorValue("#CIRC!");
        const Cell& content = sheet.At(cell);
        if (content.isFormula) {
            EvaluateFormulaCell(cell);
            return result.values[here];
        }
        // An empty cell may be where the formula to its left spills.
        CellRef left{cell.row, cell.column - 1};
        if (content.constant.kind == CellValue::Empty && cell.column > 0 && sheet.At(left).isFormula) {
            if (state[Index(left)] == InProgress) return ErrorValue("#CIRC!");
            ValueAt(left);
            if (state[here] == Done) return result.values[here];
        }
        state[here] = Done;
        result.values[here] = content.constant;
        return result.values[here];
    }

    void EvaluateFormulaCell(CellRef cell) {
        size_t here = Index(cell);
        state[here] = InProgress;
        CallResult call;
        if (++depth > kDeepestChain) {
            if (!result.tooDeep) {
                result.tooDeep = true;
                result.deepCell = cell;
            }
            call.first = ErrorValue("#CIRC!");
        } else {
            call = Evaluate(sheet.At(cell).formula);
        }
        --depth;
        CellRef right{cell.row, cell.column + 1};
        if (call.spills) {
            bool room = sheet.Contains(right) && !sheet.At(right).isFormula &&
                        sheet.At(right).constant.kind == CellValue::Empty;
            if (room) {
                result.values[Index(right)] = call.second;
                state[Index(right)] = Done;
            } else {
                call.first = ErrorValue("#SPILL!");
            }
        }
        result.values[here] = call.first;
        state[here] = Done;
    }

    CallResult Evaluate(const Formula& formula) {
        CallResult shown;
        const Registration* function = FindFunction(formula.name);
        if (!function) {
            shown.first = ErrorValue("#NAME?");
            return shown;
        }
        if (!CanCall(function->typeText, formula.arguments.size())) {
            shown.first = ErrorValue("#VALUE!");
            return shown;
        }
        std::vector<PassedArgument> passed(formula.arguments.size());
        for (size_t i = 0; i < formula.arguments.size(); ++i) {
            const Argument& argument = formula.arguments[i];
            ArgumentCells cells;
            if (argument.isNumber) {
                cells = {1, 1, {NumberValue(argument.number)}};
            } else {
                const RangeRef& range = argument.range;
                if (!sheet.Contains(range.first) || !sheet.Contains(range.last)) {
                    shown.first = ErrorValue("#REF!");
                    return shown;
                }
                cells.rows = range.last.row - range.first.row + 1;
                cells.columns = range.last.column - range.first.column + 1;
                for (int r = range.first.row; r <= range.last.row; ++r)
                    for (int c = range.first.column; c <= range.last.column; ++c)
                        cells.values.push_back(ValueAt({r, c}));
            }
            if (!PassArgument(function->typeText[i + 1], cells, &passed[i], &shown.first)) return shown;
        }
        return CallFunction(*function, passed);
    }
};

}  // namespace

EvaluatedSheet EvaluateSheet(const Sheet& sheet) {
    Evaluation evaluation(sheet);
    for (int r = 0; r < sheet.rows; ++r)
        for (int c = 0; c < sheet.columns; ++c) evaluation.ValueAt({r, c});
    return std::move(evaluation.result);
}
