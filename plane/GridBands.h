#pragma once

#include <cstddef>
#include <exception>
#include <functional>

// A walk over the lines of a grid (its columns or its rows), shared out among threads in
// bands of lines, that ends exactly as the walk of one thread in scan order would: at the
// first line that ends it, with the fault of that line, whatever later lines met. Each
// thread walks the same equal share of the lines in every walk, and helps with the others'
// once its own is done.

// How many threads walk a grid: SUITE_THREADS when it holds a whole number from 1 on, else
// one per processor that the calling thread may run on.
int gridThreads();

struct LineWalk {
    // Walks one line on worker `worker` (0 .. threads - 1; a worker walks one line at a time,
    // so its working storage needs no lock). Answers false when the walk ends inside the
    // line (the caller keeps why); an exception thrown here ends it there too. Lines after
    // the one that ends the walk may have been walked as well: their results mean nothing.
    std::function<bool(std::size_t line, int worker)> walkLine;
    // Optional: called on the calling thread after each line, in scan order, once that line
    // and all before it are walked; false ends the walk after that line.
    std::function<bool(std::size_t line)> afterLine;
};

enum class WalkEnd { Complete, InLine, AfterLine };

struct WalkOutcome {
    WalkEnd end = WalkEnd::Complete;
    std::size_t line = 0;      // the line in which (InLine) or after which (AfterLine) it ended
    std::exception_ptr fault;  // what that line threw, if it threw: the caller rethrows it
};

// Worker 0 is the calling thread; with one thread nothing else is started.
WalkOutcome walkInBands(std::size_t lines, int threads, const LineWalk& walk);
