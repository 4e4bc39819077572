#include "plane/expression/GridSplit.h"

#include "plane/expression/Compile.h"
#include "plane/expression/Evaluate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

PostfixProgram compiled(const char* formula)
{
    PostfixProgram program;
    std::string error;
    CompileExpression(formula, error, program, FormulaLanguage::Standard);
    EXPECT_EQ(error, "") << formula;
    return program;
}

// What one evaluation ends with: the value's bits, the error text, or the fault's text.
struct Outcome {
    std::uint64_t bits = 0;
    std::string error;
    std::string fault;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const PostfixProgram& program, const VariableBlock& variables)
{
    Outcome outcome;
    try {
        const double value = evaluateItems(program, outcome.error, variables);
        if (outcome.error.empty())
            outcome.bits = std::bit_cast<std::uint64_t>(value);
    } catch (const Fault& fault) {
        outcome.fault = fault.text();
    }
    return outcome;
}

std::string describe(const Outcome& o)
{
    return "bits " + std::to_string(o.bits) + " error '" + o.error + "' fault '" + o.fault + "'";
}

// Formulas where the parts fail at some points and the rest at others, in both orders, so
// that the first failure of the whole formula is not always the one of a part.
const char* const Formulas[] = {
    "sin(x)*cos(y)-0.2+k/100",
    "x^3+y^3-9*x*y",
    "ln(y)+sqrt(x)",
    "sqrt(x)+ln(y)",
    "exp(700*x)*exp(700*y)+1/(x-y)",
    "1/(x-y)+exp(700*x)",
    "(x/2+y/3)^4-x^2*y",
    "tan(x)/y-arcsin(y)",
    "fa(x+2)*y+fa(y+2)",
    "-sqrt(x*x+y*y)+k",
    "x+y",
};

TEST(GridSplit, TheRestWithThePartsValuesIsTheWholeFormulaAndAFailingPartMeansAFailingFormula)
{
    const double samples[] = {-2, -1, -0.5, 0, 0.5, 1, 1.5, 2, 3};
    for (const char* formula : Formulas) {
        const PostfixProgram program = compiled(formula);
        const std::optional<GridSplit> split = splitForGrid(program, 'X', 'Y');
        if (std::string(formula) == "x+y") {
            EXPECT_FALSE(split) << "nothing to take out of " << formula;
            continue;
        }
        ASSERT_TRUE(split) << formula;
        for (const double x : samples) {
            for (const double y : samples) {
                VariableBlock variables;
                variables.X = x;
                variables.Y = y;
                variables.K = 3;
                const Outcome whole = outcomeOf(program, variables);
                VariableBlock withParts = variables;
                bool partsValid = true;
                for (const auto* parts : {&split->lineParts, &split->stepParts}) {
                    for (const GridPart& part : *parts) {
                        const std::optional<double> value = evaluatePart(part, variables);
                        partsValid &= value.has_value();
                        variableOf(withParts, part.letter) = value.value_or(0);
                    }
                }
                const std::string where =
                    std::string(formula) + " at x = " + std::to_string(x) + ", y = " + std::to_string(y);
                if (!partsValid) {
                    EXPECT_NE(whole, Outcome{}) << where << ": a part failed, the formula did not";
                    EXPECT_TRUE(whole.bits == 0 && (!whole.error.empty() || !whole.fault.empty())) << where;
                    continue;
                }
                const Outcome rest = outcomeOf(split->rest, withParts);
                EXPECT_EQ(rest, whole) << where << ": rest " << describe(rest) << ", whole " << describe(whole);
                // The machine code of the rest agrees with its items.
                Outcome native;
                try {
                    const double value = EvaluateExpression(split->rest, native.error, withParts);
                    if (native.error.empty())
                        native.bits = std::bit_cast<std::uint64_t>(value);
                } catch (const Fault& fault) {
                    native.fault = fault.text();
                }
                EXPECT_EQ(native, whole) << where;
            }
        }
    }
}

TEST(GridSplit, PartsAreTheLargestSubtreesFreeOfOneVariable)
{
    const std::optional<GridSplit> split = splitForGrid(compiled("sin(x)*cos(y)-0.2+k/100"), 'X', 'Y');
    ASSERT_TRUE(split);
    ASSERT_EQ(split->lineParts.size(), 2u);  // sin(x) and k/100
    ASSERT_EQ(split->stepParts.size(), 1u);  // cos(y)
    EXPECT_EQ(split->lineParts[0].program.Items[0].Code, 'X');
    EXPECT_EQ(split->lineParts[0].program.Items[1].Code, Code::Sin);
    EXPECT_EQ(split->lineParts[0].program.Items[2].Code, Code::End);
    EXPECT_EQ(split->stepParts[0].program.Items[1].Code, Code::Cos);
    EXPECT_EQ(split->lineParts[1].program.Items[0].Code, 'K');
    // The rest: R S * 0.2 - T +, reading the parts through letters the formula leaves free.
    int items = 0;
    while (split->rest.Items[items].Code != Code::End)
        ++items;
    EXPECT_EQ(items, 7);
}

TEST(GridSplit, RefusesWhatIsNoSingleFormula)
{
    PostfixProgram twoValues;
    twoValues.Items[0] = {'X', 0};
    twoValues.Items[1] = {'X', 0};
    twoValues.Items[2] = {Code::Sin, 0};
    EXPECT_FALSE(splitForGrid(twoValues, 'X', 'Y'));
    PostfixProgram missingOperand;
    missingOperand.Items[0] = {'X', 0};
    missingOperand.Items[1] = {'+', 0};
    EXPECT_FALSE(splitForGrid(missingOperand, 'X', 'Y'));
    PostfixProgram unknownCode;
    unknownCode.Items[0] = {'X', 0};
    unknownCode.Items[1] = {0xE0, 0};
    EXPECT_FALSE(splitForGrid(unknownCode, 'X', 'Y'));
    PostfixProgram noEnd;
    for (PostfixItem& item : noEnd.Items)
        item = {'X', 0};
    EXPECT_FALSE(splitForGrid(noEnd, 'X', 'Y'));
}

// Items up to the end mark, values by their bits.
std::vector<std::pair<unsigned char, std::uint64_t>> itemsOf(const PostfixProgram& program)
{
    std::vector<std::pair<unsigned char, std::uint64_t>> items;
    for (const PostfixItem& item : program.Items) {
        items.emplace_back(item.Code, std::bit_cast<std::uint64_t>(item.Value));
        if (item.Code == Code::End)
            break;
    }
    return items;
}

std::vector<std::pair<unsigned char, std::uint64_t>> itemsOf(const std::vector<GridPart>& parts)
{
    std::vector<std::pair<unsigned char, std::uint64_t>> items;
    for (const GridPart& part : parts) {
        items.emplace_back(part.letter, 0);
        for (const auto& item : itemsOf(part.program))
            items.push_back(item);
    }
    return items;
}

// sin(value) + x, by hand: the number's sign bit alone tells -0 from 0.
PostfixProgram sineOfNumberPlusX(double value)
{
    PostfixProgram program;
    program.Items[0] = {Code::Number, value};
    program.Items[1] = {Code::Sin, 0};
    program.Items[2] = {'X', 0};
    program.Items[3] = {'+', 0};
    return program;
}

// More formulas than are kept, asked for in turn: each answer is the split of the formula
// and the variables asked for, never one kept for a formula that differs in a number, in
// the sign of a zero or in which variable is the inner one.
TEST(GridSplit, AKeptSplitIsTheSplitOfItsOwnFormulaAndVariables)
{
    struct Case {
        PostfixProgram program;
        unsigned char outer, inner;
    };
    const Case cases[] = {
        {compiled("sin(x)*cos(y)-0.2"), 'X', 'Y'}, {compiled("sin(x)*cos(y)-0.2"), 'Y', 'X'},
        {compiled("sin(x)*cos(y)-0.3"), 'X', 'Y'}, {sineOfNumberPlusX(0.0), 'X', 'Y'},
        {sineOfNumberPlusX(-0.0), 'X', 'Y'},       {compiled("x+y"), 'X', 'Y'},
        {compiled("(x/2+y/3)^4-x^2*y"), 'Y', 'X'},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            const std::shared_ptr<const GridSplit> kept = sharedSplitForGrid(c.program, c.outer, c.inner);
            const std::optional<GridSplit> fresh = splitForGrid(c.program, c.outer, c.inner);
            ASSERT_EQ(kept != nullptr, fresh.has_value());
            if (!fresh)
                continue;
            EXPECT_EQ(itemsOf(kept->rest), itemsOf(fresh->rest));
            EXPECT_EQ(itemsOf(kept->lineParts), itemsOf(fresh->lineParts));
            EXPECT_EQ(itemsOf(kept->stepParts), itemsOf(fresh->stepParts));
            // Asked again at once, it is the one made before, machine code and all.
            EXPECT_EQ(sharedSplitForGrid(c.program, c.outer, c.inner), kept);
        }
    }
}

TEST(GridSplit, LeavesPartsInlineWhenTheLettersRunOut)
{
    // Every letter but X and Y in use: nothing can be taken out.
    EXPECT_FALSE(splitForGrid(compiled("sin(x)*cos(y)+k+n+r+s+t+z"), 'X', 'Y'));
}

}  // namespace
