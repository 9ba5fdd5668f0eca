// Evaluating sheets with the test add-in, whose functions report what they
// were passed: how each argument is marshalled, what a cell shows when it
// cannot be, spilling, and circular references.
#include <gtest/gtest.h>

#include "evaluate.h"
#include "host/fake_module.h"
#include "output.h"

namespace {

// The sheet's values as CSV, or the problems that made it no sheet.
std::string Evaluated(const std::string& text) {
    Sheet sheet;
    std::vector<std::string> problems;
    if (!MakeSheet("t.csv", text, &sheet, &problems)) return "not a sheet: " + problems[0];
    return SheetCsv(sheet, EvaluateSheet(sheet));
}

class Evaluate : public ::testing::Test {
protected:
    void SetUp() override { OpenFakeModule(); }
};

struct Case {
    const char* what;
    const char* sheet;
    const char* shown;
};

void Check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) EXPECT_EQ(Evaluated(c->sheet), c->shown) << c->what;
}

TEST_F(Evaluate, PassesRangesRowByRowAndNumbersByPointer) {
    const Case cases[] = {
        {"a block row by row", "1,2\n3,4\n5,6\n=Shape(A1:B3)\n", "1,2\n3,4\n5,6\n3x2: 1 2 3 4 5 6,\n"},
        {"a range written bottom-right first", "1,2\n3,4\n=Shape(B2:A1)\n", "1,2\n3,4\n2x2: 1 2 3 4,\n"},
        {"a row", "1,2,3\n=Shape(A1:C1)\n", "1,2,3\n1x3: 1 2 3,,\n"},
        {"a single cell is 1 x 1", "4\n=Shape(A1)\n", "4\n1x1: 4\n"},
        {"a number is 1 x 1", "=Shape(2.5)\n", "1x1: 2.5\n"},
        {"two ranges and two numbers in order", "1,2\n3,4\n\"=Describe(A1:B1,A1:A2,B2,-7)\"\n",
         "1,2\n3,4\n1x2: 1 2 | 2x1: 1 3 | 4 | -7,\n"},
        {"an empty cell for a number is 0", ",\n=Echo(B1)\n", ",\n0,\n"},
        {"a formula's number is passed on", "=Echo(3),=Echo(A1)\n", "3,3\n"},
        {"names without regard to case", "=eCHo(3)\n", "3\n"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Evaluate, ShowsWhyAFunctionWasNotCalled) {
    const Case cases[] = {
        {"a text in a range", "1,x\n=Shape(A1:B1)\n", "1,x\n#VALUE!,\n"},
        {"an empty cell in a range", "1,\n=Shape(A1:B1)\n", "1,\n#VALUE!,\n"},
        {"a function's text in a range", "=Shape(1)\n=Shape(A1)\n", "1x1: 1\n#VALUE!\n"},
        {"a text for a number", "x\n=Echo(A1)\n", "x\n#VALUE!\n"},
        {"several cells for a number", "1,2\n=Echo(A1:B1)\n", "1,2\n#VALUE!,\n"},
        {"too many arguments", "\"=Echo(1,2)\"\n", "#VALUE!\n"},
        {"too few arguments", "=Echo()\n", "#VALUE!\n"},
        {"an unknown name", "=Nothing(1)\n", "#NAME?\n"},
        {"a procedure the module does not export", "=Unexported(1)\n", "#NAME?\n"},
        {"a range past the last row", "1\n=Shape(A1:A3)\n", "1\n#REF!\n"},
        {"a cell past the last column", "1,=Echo(C1)\n", "1,#REF!\n"},
        {"an infinite result", "\"=Ratio(1,0)\"\n", "#NUM!\n"},
        {"a result that is not a number", "\"=Ratio(0,0)\"\n", "#NUM!\n"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Evaluate, PassesOnTheFirstErrorInArgumentOrderThenRowByRow) {
    const Case cases[] = {
        {"an error cell", "=Echo(Z9)\n=Echo(A1)\n", "#REF!\n#REF!\n"},
        {"the first argument's text before the second's error",
         "x,=Echo(Z9)\n\"=Describe(A1,B1,1,2)\"\n", "x,#REF!\n#VALUE!,\n"},
        {"the first argument's error before the second's text",
         "x,=Echo(Z9)\n\"=Describe(B1,A1,1,2)\"\n", "x,#REF!\n#REF!,\n"},
        {"row by row within a range", "1,=Nothing(1)\n=Echo(Z9),2\n=Shape(A1:B2)\n",
         "1,#NAME?\n#REF!,2\n#NAME?,\n"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Evaluate, SpillsAPairIntoAnEmptyCellToTheRight) {
    const Case cases[] = {
        {"room to the right", "\"=Pair(1,2)\",\n", "1,2\n"},
        {"a text in the way", "\"=Pair(1,2)\",x\n", "#SPILL!,x\n"},
        {"a number in the way", "\"=Pair(1,2)\",0\n", "#SPILL!,0\n"},
        {"a formula in the way", "\"=Pair(1,2)\",=Echo(5)\n", "#SPILL!,5\n"},
        {"the sheet's edge in the way", "\"=Pair(1,2)\"\n", "#SPILL!\n"},
        {"the spilled cell read later", "\"=Pair(1,2)\",,=Echo(B1)\n", "1,2,2\n"},
        {"the spilled cell read first", "=Echo(B2),\n\"=Pair(5,6)\",\n", "6,\n5,6\n"},
        {"the formula's own cell holds the first", "\"=Pair(1,2)\",,=Echo(A1)\n", "1,2,1\n"},
        {"a blocked pair passes #SPILL! on", "\"=Pair(1,2)\",x,=Echo(A1)\n", "#SPILL!,x,#SPILL!\n"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Evaluate, ShowsCircularReferencesAsErrors) {
    const Case cases[] = {
        {"a formula of itself", "=Echo(A1)\n", "#CIRC!\n"},
        {"two formulas of each other", "=Echo(B1),=Echo(A1)\n", "#CIRC!,#CIRC!\n"},
        {"and one that reads them", "=Echo(C1),=Echo(A1),=Echo(B1),=Echo(A1)\n",
         "#CIRC!,#CIRC!,#CIRC!,#CIRC!\n"},
        {"a range that holds the formula", "1\n2\n=Shape(A1:A3)\n", "1\n2\n#CIRC!\n"},
        {"a pair that reads where it would spill", "\"=Pair(1,B1)\",\n", "#CIRC!,\n"},
        {"a cell outside the loop is untouched", "=Echo(B1),=Echo(A1),=Echo(4)\n", "#CIRC!,#CIRC!,4\n"},
    };
    Check(std::begin(cases), std::end(cases));
}

std::string Chain(int formulas) {
    std::string text;
    for (int r = 1; r <= formulas; ++r) text += "=Echo(A" + std::to_string(r + 1) + ")\n";
    return text + "1\n";
}

TEST_F(Evaluate, FollowsLongChainsAndTurnsAwayDeeperOnesWithoutCrashing) {
    Sheet sheet;
    std::vector<std::string> problems;
    ASSERT_TRUE(MakeSheet("t.csv", Chain(kDeepestChain), &sheet, &problems));
    EvaluatedSheet values = EvaluateSheet(sheet);
    EXPECT_FALSE(values.tooDeep);
    EXPECT_EQ(ShownText(values.At(sheet, {0, 0})), "1");

    ASSERT_TRUE(MakeSheet("t.csv", Chain(kDeepestChain + 1), &sheet, &problems));
    values = EvaluateSheet(sheet);
    EXPECT_TRUE(values.tooDeep);
    EXPECT_EQ(CellName(values.deepCell), "A10001");
}

}  // namespace
