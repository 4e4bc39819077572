// Evaluation speed of the expression engine beside its peers on the same work: a formula is
// compiled once and evaluated at every point of a grid (or every n of a range). Per formula
// it prints the time per evaluation of
//   ours     EvaluateExpression (machine code where the build has it),
//   interp.  EvaluateItems, the reference interpreter,
//   muparser the same formula in muparser (double arithmetic, no domain checks),
//   exact    the formula written in C++ with the engine's semantics: each operation in long
//            double, its result stored through a volatile double (no domain checks): the limit,
// and the ratios ours / exact (goal <= 1.3 for the arithmetic formulas) and ours / muparser
// (goal <= 1). Then the cost of a failing sample (a domain error) beside a succeeding one
// (goal <= 2). The best of several rounds counts (usage: bench_expression [rounds]).
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The engine's arithmetic written out: the extended result stored as a double.
double stored(long double value)
{
    volatile double result = static_cast<double>(value);
    return result;
}
double add(double a, double b) { return stored(static_cast<long double>(a) + b); }
double sub(double a, double b) { return stored(static_cast<long double>(a) - b); }
double mul(double a, double b) { return stored(static_cast<long double>(a) * b); }
double div(double a, double b) { return stored(static_cast<long double>(a) / b); }

struct Workload {
    const char* name;
    const char* formula;
    int columns;  // x (or n) steps
    int rows;     // y steps; 1 for the series
    double x1, x2, y1, y2;
    double (*exact)(double, double);
    bool series = false;
};

const Workload workloads[] = {
    {"folium", "x^3+y^3-9*x*y", 657, 652, -6, 6, -6, 6,
     [](double x, double y) { return sub(add(mul(mul(x, x), x), mul(mul(y, y), y)), mul(mul(9, x), y)); }},
    {"quartic", "(x/2+y/3)^4-x^2*y", 500, 500, -4, 4, -4, 4,
     [](double x, double y) {
         const double s = add(div(x, 2), div(y, 3));
         return sub(mul(mul(mul(s, s), s), s), mul(mul(x, x), y));
     }},
    {"series", "4/(2*n+1)", 16777217, 1, 0, 0, 0, 0, [](double n, double) { return div(4, add(mul(2, n), 1)); },
     true},
    {"root", "sqrt(x+3)*y", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return mul(stored(std::sqrt(static_cast<long double>(add(x, 3)))), y); }},
    {"division-heavy", "(x/3+y/7)/(1+x*x/(1+y*y))", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return div(add(div(x, 3), div(y, 7)), add(1, div(mul(x, x), add(1, mul(y, y))))); }},
    // Every operation but one a division: the interpreter's test for double rounding shows.
    {"divisions", "x/y+y/x-1/(x*y)", 500, 500, 0.25, 4.25, -3, 3,
     [](double x, double y) { return sub(add(div(x, y), div(y, x)), div(1, mul(x, y))); }},
    {"trig", "sin(x)*cos(y)+sqrt(x*x+y*y)", 300, 300, -6, 6, -6, 6,
     [](double x, double y) {
         const double s = stored(std::sin(static_cast<long double>(x)));
         const double c = stored(std::cos(static_cast<long double>(y)));
         return add(mul(s, c), stored(std::sqrt(static_cast<long double>(add(mul(x, x), mul(y, y))))));
     }},
    // Half of this grid fails: x < 0 is a domain error of the engine (muparser and the exact
    // loop answer NaN there).
    {"domain-error grid", "sqrt(x)*y", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return mul(stored(std::sqrt(static_cast<long double>(x))), y); }},
};

// The sample coordinates, computed once so that the loops time the evaluation alone.
std::vector<double> steps(int count, double from, double to)
{
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = count == 1 ? from : from + (to - from) * i / (count - 1);
    return values;
}

// Nanoseconds per evaluation of `run` (which makes `count` of them), best of `rounds`.
template <typename Run>
double bestTime(double count, int rounds, Run run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / count);
    }
    return best;
}

volatile double sink;

template <typename Evaluate>
double timeEngine(const Workload& w, const std::vector<double>& xs, const std::vector<double>& ys, int rounds,
                  Evaluate evaluate)
{
    PostfixProgram program;
    std::string error;
    error.reserve(64);
    CompileExpression(w.formula, error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    return bestTime(double(w.columns) * w.rows, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            variables.Y = ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (w.series ? variables.N : variables.X) = xs[i];
                const double value = evaluate(program, error, variables);
                sum += error.empty() ? value : 0;
            }
        }
        sink = sum;
    });
}

void measure(const Workload& w, int rounds)
{
    const std::vector<double> xs = w.series ? steps(w.columns, 0, w.columns - 1) : steps(w.columns, w.x1, w.x2);
    const std::vector<double> ys = steps(w.rows, w.y1, w.y2);

    const double ours = timeEngine(w, xs, ys, rounds, [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return EvaluateExpression(p, e, v);
    });
    const double interpreter = timeEngine(w, xs, ys, rounds, [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return EvaluateItems(p, e, v);
    });

    double x = 0, y = 0, n = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("n", &n);
    parser.SetExpr(w.formula);
    parser.Eval();
    const double theirs = bestTime(double(w.columns) * w.rows, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            y = ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (w.series ? n : x) = xs[i];
                sum += parser.Eval();
            }
        }
        sink = sum;
    });

    const double exact = bestTime(double(w.columns) * w.rows, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            for (int i = 0; i < w.columns; ++i)
                sum += w.exact(xs[i], ys[j]);
        }
        sink = sum;
    });

    std::printf("%-18s %-27s %7.2f ns  interp. %7.2f  muparser %7.2f  exact %7.2f   ours/exact %.2f  ours/muparser %.2f\n",
                w.name, w.formula, ours, interpreter, theirs, exact, ours / exact, ours / theirs);
}

// One sample evaluated over and over: x = -1 fails (a domain error), x = 1 succeeds.
void measureFailingSample(int rounds)
{
    PostfixProgram program;
    std::string error;
    error.reserve(64);
    CompileExpression("sqrt(x)*y", error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    variables.Y = 2;
    constexpr int Count = 2000000;
    const auto time = [&](double x, auto evaluate) {
        variables.X = x;
        return bestTime(Count, rounds, [&] {
            double sum = 0;
            for (int i = 0; i < Count; ++i)
                sum += evaluate(program, error, variables);
            sink = sum;
        });
    };
    const auto native = [](const PostfixProgram& p, std::string& e, const VariableBlock& v) { return EvaluateExpression(p, e, v); };
    const auto items = [](const PostfixProgram& p, std::string& e, const VariableBlock& v) { return EvaluateItems(p, e, v); };
    const double failing = time(-1, native), succeeding = time(1, native);
    const double failingItems = time(-1, items), succeedingItems = time(1, items);
    std::printf("%-18s %-27s failing %6.2f ns  succeeding %6.2f ns  ratio %.2f (goal <= 2)   interp. %6.2f / %6.2f ratio %.2f\n",
                "one sample", "sqrt(x)*y at x = -1 and 1", failing, succeeding, failing / succeeding, failingItems,
                succeedingItems, failingItems / succeedingItems);
}

}  // namespace

int main(int argc, char** argv)
{
    // An argument that is a number sets the rounds; others (a filter of ./suite bench) are ignored.
    const bool numeric = argc > 1 && std::string_view(argv[1]).find_first_not_of("0123456789") == std::string_view::npos &&
                         argv[1][0] != '\0';
    const int rounds = numeric ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("expression evaluation, ns per evaluation (best of %d rounds); machine code %s\n", rounds,
                NativeCodeIsBuiltIn() ? "built in" : "NOT built in (interpreter only)");
    for (const Workload& w : workloads)
        measure(w, rounds);
    measureFailingSample(rounds);
}
