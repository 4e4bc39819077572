// Evaluation speed of the expression engine beside muparser on the same work: a formula is
// compiled once and evaluated at every point of a grid (or every n of a range). Prints the
// time per evaluation of each and the ratio ours / muparser; the best of several rounds
// counts (usage: bench_expression [rounds]). For scale it also prints the formula compiled
// natively in long double (without storing each result as a double, so not the engine's
// semantics). muparser computes in double.
#include "plane/expression/Expression.h"

#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Workload {
    const char* formula;
    int columns;  // x (or n) steps
    int rows;     // y steps; 1 for the series
    double x1, x2, y1, y2;
    long double (*native)(long double, long double);
};

// The sample coordinates, computed once so that the loops time the evaluation alone.
std::vector<double> steps(int count, double from, double to)
{
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = count == 1 ? from : from + (to - from) * i / (count - 1);
    return values;
}

// Nanoseconds per evaluation of `run`, best of `rounds`.
template <typename Run>
double bestTime(const Workload& w, int rounds, Run run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / (double(w.columns) * w.rows));
    }
    return best;
}

volatile double sink;

void measure(const Workload& w, bool series, int rounds)
{
    const std::vector<double> xs = series ? steps(w.columns, 0, w.columns - 1) : steps(w.columns, w.x1, w.x2);
    const std::vector<double> ys = steps(w.rows, w.y1, w.y2);
    PostfixProgram program;
    std::string error;
    CompileExpression(w.formula, error, program, FormulaLanguage::Standard);
    VariableBlock variables;

    const double ours = bestTime(w, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            variables.Y = ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (series ? variables.N : variables.X) = xs[i];
                sum += EvaluateExpression(program, error, variables);
            }
        }
        sink = sum;
    });

    double x = 0, y = 0, n = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("n", &n);
    parser.SetExpr(w.formula);
    parser.Eval();
    const double theirs = bestTime(w, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            y = ys[j];
            for (int i = 0; i < w.columns; ++i) {
                (series ? n : x) = xs[i];
                sum += parser.Eval();
            }
        }
        sink = sum;
    });

    const double native = bestTime(w, rounds, [&] {
        double sum = 0;
        for (int j = 0; j < w.rows; ++j) {
            for (int i = 0; i < w.columns; ++i)
                sum += static_cast<double>(w.native(xs[i], ys[j]));
        }
        sink = sum;
    });

    std::printf("%-22s %7.2f ns  muparser %7.2f ns  ratio %.3f   (native long double %.2f ns)\n", w.formula, ours,
                theirs, ours / theirs, native);
}

}  // namespace

int main(int argc, char** argv)
{
    // An argument that is a number sets the rounds; others (a filter of ./suite bench) are ignored.
    const bool numeric = argc > 1 && std::string_view(argv[1]).find_first_not_of("0123456789") == std::string_view::npos &&
                         argv[1][0] != '\0';
    const int rounds = numeric ? std::max(1, std::atoi(argv[1])) : 5;
    measure({"x^3+y^3-9*x*y", 657, 652, -6, 6, -6, 6,
             [](long double x, long double y) { return x * x * x + y * y * y - 9 * x * y; }},
            false, rounds);
    measure({"(x/2+y/3)^4-x^2*y", 500, 500, -4, 4, -4, 4,
             [](long double x, long double y) {
                 const long double s = x / 2 + y / 3;
                 return s * s * s * s - x * x * y;
             }},
            false, rounds);
    // Division-heavy: every operation but one is a division, so the speed of the division's
    // test for double rounding shows.
    measure({"x/y+y/x-1/(x*y)", 500, 500, 0.25, 4.25, -3, 3,
             [](long double x, long double y) { return x / y + y / x - 1 / (x * y); }},
            false, rounds);
    measure({"4/(2*n+1)", 16777217, 1, 0, 0, 0, 0, [](long double n, long double) { return 4 / (2 * n + 1); }}, true,
            rounds);
}
