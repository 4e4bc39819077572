// Evaluation speed of the expression engine beside its peers on the same work: a formula is
// compiled once and evaluated at every point of a grid (or every n of a range). Per formula
// it times one pass of
//   ours         EvaluateExpression (machine code where the build has it),
//   interpreter  evaluateItems, the reference interpreter,
//   muparser     the same formula in muparser (double arithmetic, no domain checks),
//   exact        the formula written in C++ with the engine's semantics: each operation in long
//                double, its result stored through a volatile double (no domain checks): the limit,
// and prints the time per evaluation (per_eval) and the ratios ours / exact (goal <= 1.3 for
// the arithmetic formulas) and ours / muparser (goal <= 1, the grid with functions too; <= 1.3
// where both arguments of the functions change at every sample; none for the scattered points
// of sin(x)*cos(y), printed so that the cost without repeated arguments shows). Then
// the cost of a failing sample (a domain error) beside a succeeding one (goal <= 2).
// Usage: bench_expression [FILTER] [Google Benchmark options]; FILTER picks benchmarks by name.
#include "PeerBench.h"
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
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
    double exactGoal = 1.3;  // ours / exact; 0: no goal (the functions are no arithmetic)
    double muparserGoal = 1;
    // Pseudo-random points of the window instead of a grid: no argument repeats, so no
    // function value of an earlier sample can be taken again.
    bool scattered = false;
};

double trigExact(double x, double y)
{
    const double s = stored(std::sin(static_cast<long double>(x)));
    const double c = stored(std::cos(static_cast<long double>(y)));
    return add(mul(s, c), stored(std::sqrt(static_cast<long double>(add(mul(x, x), mul(y, y))))));
}

double trigOfBothExact(double x, double y)
{
    const double s = stored(std::sin(static_cast<long double>(mul(x, y))));
    const double c = stored(std::cos(static_cast<long double>(sub(x, y))));
    return add(mul(s, c), stored(std::sqrt(static_cast<long double>(add(mul(x, x), mul(y, y))))));
}

const Workload workloads[] = {
    {"folium", "x^3+y^3-9*x*y", 657, 652, -6, 6, -6, 6,
     [](double x, double y) { return sub(add(mul(mul(x, x), x), mul(mul(y, y), y)), mul(mul(9, x), y)); }},
    {"quartic", "(x/2+y/3)^4-x^2*y", 500, 500, -4, 4, -4, 4,
     [](double x, double y) {
         const double s = add(div(x, 2), div(y, 3));
         return sub(mul(mul(mul(s, s), s), s), mul(mul(x, x), y));
     }},
    {"series", "4/(2*n+1)", 16777217, 1, 0, 0, 0, 0, [](double n, double) { return div(4, add(mul(2, n), 1)); }, true},
    {"root", "sqrt(x+3)*y", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return mul(stored(std::sqrt(static_cast<long double>(add(x, 3)))), y); }},
    {"division-heavy", "(x/3+y/7)/(1+x*x/(1+y*y))", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return div(add(div(x, 3), div(y, 7)), add(1, div(mul(x, x), add(1, mul(y, y))))); }},
    // Every operation but one a division: the interpreter's test for double rounding shows.
    {"divisions", "x/y+y/x-1/(x*y)", 500, 500, 0.25, 4.25, -3, 3,
     [](double x, double y) { return sub(add(div(x, y), div(y, x)), div(1, mul(x, y))); }},
    // Along a row of the grid cos(y) stays the same.
    {"trig", "sin(x)*cos(y)+sqrt(x*x+y*y)", 300, 300, -6, 6, -6, 6, trigExact, false, 0, 1},
    // The same formula where x and y change at every sample: the cost of every call.
    {"trig-scattered", "sin(x)*cos(y)+sqrt(x*x+y*y)", 90000, 1, -6, 6, -6, 6, trigExact, false, 0, 0, true},
    // Both functions' arguments change at every sample: a sine and a cosine computed each time.
    {"trig-both-change", "sin(x*y)*cos(x-y)+sqrt(x*x+y*y)", 90000, 1, -6, 6, -6, 6, trigOfBothExact, false, 0, 1.3,
     true},
    // Half of this grid fails: x < 0 is a domain error of the engine (muparser and the exact
    // loop answer NaN there).
    {"domain-error-grid", "sqrt(x)*y", 600, 600, -3, 3, -3, 3,
     [](double x, double y) { return mul(stored(std::sqrt(static_cast<long double>(x))), y); }, false, 0},
};

// The sample coordinates, computed once so that the loops time the evaluation alone.
std::vector<double> steps(int count, double from, double to)
{
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = count == 1 ? from : from + (to - from) * i / (count - 1);
    return values;
}

volatile double sink;

// The time per evaluation beside the time per pass.
void countEvaluations(benchmark::State& state, double evaluations)
{
    state.counters["per_eval"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same pseudo-random points for every peer: x and y drawn apart from the window.
std::vector<double> scattered(int count, double from, double to, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> coordinate(from, to);
    std::vector<double> values(count);
    for (double& value : values)
        value = coordinate(random);
    return values;
}

// A scattered workload is one row whose every sample has a y of its own (ys[i] beside xs[i]).
struct Grid {
    std::vector<double> xs, ys;
    explicit Grid(const Workload& w)
        : xs(w.series      ? steps(w.columns, 0, w.columns - 1)
             : w.scattered ? scattered(w.columns, w.x1, w.x2, 1)
                           : steps(w.columns, w.x1, w.x2)),
          ys(w.scattered ? scattered(w.columns, w.y1, w.y2, 2) : steps(w.rows, w.y1, w.y2))
    {
    }
};

template <typename Evaluate>
void engineBenchmark(benchmark::State& state, const Workload& w, Evaluate evaluate)
{
    const Grid grid(w);
    PostfixProgram program;
    std::string error;
    error.reserve(64);
    CompileExpression(w.formula, error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    for (auto _ : state) {
        double sum = 0;
        if (w.scattered) {
            for (int i = 0; i < w.columns; ++i) {
                variables.X = grid.xs[i];
                variables.Y = grid.ys[i];
                const double value = evaluate(program, error, variables);
                sum += error.empty() ? value : 0;
            }
        }
        for (int j = 0; j < w.rows && !w.scattered; ++j) {
            variables.Y = grid.ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (w.series ? variables.N : variables.X) = grid.xs[i];
                const double value = evaluate(program, error, variables);
                sum += error.empty() ? value : 0;
            }
        }
        sink = sum;
    }
    countEvaluations(state, double(w.columns) * w.rows);
}

void ours(benchmark::State& state, const Workload& w)
{
    engineBenchmark(state, w, [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return EvaluateExpression(p, e, v);
    });
}

void interpreter(benchmark::State& state, const Workload& w)
{
    engineBenchmark(state, w, [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return evaluateItems(p, e, v);
    });
}

void muparser(benchmark::State& state, const Workload& w)
{
    const Grid grid(w);
    double x = 0, y = 0, n = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("n", &n);
    parser.SetExpr(w.formula);
    parser.Eval();
    for (auto _ : state) {
        double sum = 0;
        if (w.scattered) {
            for (int i = 0; i < w.columns; ++i) {
                x = grid.xs[i];
                y = grid.ys[i];
                sum += parser.Eval();
            }
        }
        for (int j = 0; j < w.rows && !w.scattered; ++j) {
            y = grid.ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (w.series ? n : x) = grid.xs[i];
                sum += parser.Eval();
            }
        }
        sink = sum;
    }
    countEvaluations(state, double(w.columns) * w.rows);
}

void exact(benchmark::State& state, const Workload& w)
{
    const Grid grid(w);
    for (auto _ : state) {
        double sum = 0;
        if (w.scattered) {
            for (int i = 0; i < w.columns; ++i)
                sum += w.exact(grid.xs[i], grid.ys[i]);
        }
        for (int j = 0; j < w.rows && !w.scattered; ++j)
            for (int i = 0; i < w.columns; ++i)
                sum += w.exact(grid.xs[i], grid.ys[j]);
        sink = sum;
    }
    countEvaluations(state, double(w.columns) * w.rows);
}

// One sample evaluated over and over: x = -1 fails (a domain error), x = 1 succeeds.
template <bool Items>
void oneSample(benchmark::State& state, double x)
{
    PostfixProgram program;
    std::string error;
    error.reserve(64);
    CompileExpression("sqrt(x)*y", error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    variables.X = x;
    variables.Y = 2;
    constexpr int Count = 100000;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < Count; ++i)
            sum += Items ? evaluateItems(program, error, variables) : EvaluateExpression(program, error, variables);
        sink = sum;
    }
    countEvaluations(state, Count);
}

std::string nameOf(const Workload& w, const char* side) { return std::string("expression/") + w.name + "/" + side; }

}  // namespace

int main(int argc, char** argv)
{
    std::printf("expression evaluation: machine code %s\n",
                nativeCodeIsBuiltIn() ? "built in" : "NOT built in (interpreter only)");
    std::vector<PeerComparison> comparisons;
    for (const Workload& w : workloads) {
        bestOfThree(benchmark::RegisterBenchmark(nameOf(w, "ours").c_str(), ours, w))->Unit(benchmark::kMillisecond);
        bestOfThree(benchmark::RegisterBenchmark(nameOf(w, "peer:interpreter").c_str(), interpreter, w))
            ->Unit(benchmark::kMillisecond);
        bestOfThree(benchmark::RegisterBenchmark(nameOf(w, "peer:muparser").c_str(), muparser, w))
            ->Unit(benchmark::kMillisecond);
        bestOfThree(benchmark::RegisterBenchmark(nameOf(w, "peer:exact").c_str(), exact, w))
            ->Unit(benchmark::kMillisecond);
        comparisons.push_back({nameOf(w, "ours"), nameOf(w, "peer:exact"), w.exactGoal});
        comparisons.push_back({nameOf(w, "ours"), nameOf(w, "peer:muparser"), w.muparserGoal});
        comparisons.push_back({nameOf(w, "ours"), nameOf(w, "peer:interpreter"), 0});
    }
    bestOfThree(benchmark::RegisterBenchmark("expression/one-sample/failing", oneSample<false>, -1.0));
    bestOfThree(benchmark::RegisterBenchmark("expression/one-sample/succeeding", oneSample<false>, 1.0));
    bestOfThree(benchmark::RegisterBenchmark("expression/one-sample/interpreter/failing", oneSample<true>, -1.0));
    bestOfThree(benchmark::RegisterBenchmark("expression/one-sample/interpreter/succeeding", oneSample<true>, 1.0));
    comparisons.push_back({"expression/one-sample/failing", "expression/one-sample/succeeding", 2});
    comparisons.push_back({"expression/one-sample/interpreter/failing", "expression/one-sample/interpreter/succeeding",
                           2});
    return runWithPeers(argc, argv, comparisons);
}
