// The engine's elementary functions (kernel::) beside the C library's long double functions,
// which they replace, and the plain double functions for scale. Each benchmark runs over the
// same 4096 arguments of the function's useful range, one call after the other, so that the
// figure is the time per call including the call itself (usage: bench_kernels [NAME], NAME a
// regular expression picking benchmarks, e.g. "sin|cos"; Google Benchmark's options work too).
// sin and cos are also timed as the engine calls them (a double in, the result stored as a
// double), beside their goal of 12 ns a call.
#include "PeerBench.h"
#include "plane/expression/Kernels.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> arguments(double from, double to)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> pick(from, to);
    std::vector<double> values(4096);
    for (double& v : values)
        v = pick(random);
    return values;
}

template <typename Real, typename Function>
void run(benchmark::State& state, Function function, double from, double to)
{
    const std::vector<double> values = arguments(from, to);
    std::size_t i = 0;
    for (auto _ : state) {
        const Real result = function(static_cast<Real>(values[i]));
        benchmark::DoNotOptimize(result);
        i = (i + 1) & (values.size() - 1);
    }
}

// One function in three forms, registered side by side.
#define KERNEL_BENCHMARKS(name, kernelFunction, libraryFunction, from, to)                                             \
    void name##_kernel(benchmark::State& s)                                                                            \
    {                                                                                                                  \
        run<long double>(                                                                                              \
            s, [](long double x) { return kernelFunction(x); }, from, to);                                             \
    }                                                                                                                  \
    void name##_libraryLongDouble(benchmark::State& s)                                                                 \
    {                                                                                                                  \
        run<long double>(                                                                                              \
            s, [](long double x) { return libraryFunction(x); }, from, to);                                            \
    }                                                                                                                  \
    void name##_libraryDouble(benchmark::State& s)                                                                     \
    {                                                                                                                  \
        run<double>(                                                                                                   \
            s, [](double x) { return libraryFunction(x); }, from, to);                                                 \
    }                                                                                                                  \
    BENCHMARK(name##_kernel);                                                                                          \
    BENCHMARK(name##_libraryLongDouble);                                                                               \
    BENCHMARK(name##_libraryDouble)

KERNEL_BENCHMARKS(sin, kernel::sin, std::sin, -10, 10);
KERNEL_BENCHMARKS(sinHuge, kernel::sin, std::sin, 1e10, 1e300);
KERNEL_BENCHMARKS(cos, kernel::cos, std::cos, -10, 10);
KERNEL_BENCHMARKS(tan, kernel::tan, std::tan, -10, 10);
KERNEL_BENCHMARKS(atan, kernel::atan, std::atan, -10, 10);
KERNEL_BENCHMARKS(asin, kernel::asin, std::asin, -1, 1);
KERNEL_BENCHMARKS(acos, kernel::acos, std::acos, -1, 1);
KERNEL_BENCHMARKS(exp, kernel::exp, std::exp, -20, 20);
KERNEL_BENCHMARKS(ln, kernel::ln, std::log, 1e-6, 1000);
KERNEL_BENCHMARKS(sqrt, kernel::sqrt, std::sqrt, 0, 1000);

// sin and cos as the engine calls them: a double argument, the result stored as a double.
void sineAsTheEngineCalls(benchmark::State& s)
{
    run<double>(
        s, [](double x) { return kernel::storedSin(x); }, -10, 10);
}
void cosineAsTheEngineCalls(benchmark::State& s)
{
    run<double>(
        s, [](double x) { return kernel::storedCos(x); }, -10, 10);
}

constexpr double SineCosineGoalSeconds = 12e-9;

}  // namespace

int main(int argc, char** argv)
{
    bestOfThree(benchmark::RegisterBenchmark("sin_engineCall", sineAsTheEngineCalls));
    bestOfThree(benchmark::RegisterBenchmark("cos_engineCall", cosineAsTheEngineCalls));
    // `suite bench` hands its one argument to every benchmark: a name filter is ours, a number
    // (another benchmark's count of rounds) is not.
    std::vector<char*> arguments(argv, argv + argc);
    if (arguments.size() > 1 && std::string(arguments[1]).find_first_not_of("0123456789") == std::string::npos)
        arguments.erase(arguments.begin() + 1);
    return runWithGoals(static_cast<int>(arguments.size()), arguments.data(), {},
                        {{"sin_engineCall", SineCosineGoalSeconds}, {"cos_engineCall", SineCosineGoalSeconds}});
}
