#pragma once

#include "PostfixProgram.h"
#include "plane/VariableBlock.h"

#include <memory>
#include <optional>
#include <vector>

// A formula taken apart for a walk over a grid in which one variable (the inner one) changes
// at every point and another (the outer one) only from line to line: the parts that do not
// read the inner variable need one evaluation per line, the parts that do not read the outer
// one a table of one value per inner step, both shared by the whole grid. In
// sin(x)*cos(y)-0.2+k/100 walked along y, sin(x) and k/100 are line parts, cos(y) an inner
// part, and what is left per point is R*S-0.2+T.
//
// Each part is the subtree of the formula itself, so its value is the bits the formula would
// form there, and the rest reads that value from a variable letter the formula does not use.
// A part that fails (a domain error or a fault) at some point must not be used there: the
// caller then evaluates the whole formula at that point, which fails as it would have (the
// parts themselves fail in no order the formula could see, since they are evaluated early).

struct GridPart {
    PostfixProgram program;  // compiled to machine code where the build makes it
    unsigned char letter;    // the variable through which `rest` reads its value
};

struct GridSplit {
    PostfixProgram rest;              // the formula with each part replaced by its letter
    std::vector<GridPart> lineParts;  // free of the inner variable
    std::vector<GridPart> stepParts;  // free of the outer variable, reading the inner one
};

// Nothing when no part is worth taking out (no operation free of one of the two variables),
// when the formula uses every letter, or when the items are no single well-formed formula.
std::optional<GridSplit> splitForGrid(const PostfixProgram& program, unsigned char outer, unsigned char inner);

// The same split, kept for the last few formulas split on any thread: a redraw of the same
// formula (a zoom, the next frame of a motion, the second pass of levelsets) reuses its
// machine code instead of making it afresh. Null where splitForGrid gives nothing.
std::shared_ptr<const GridSplit> sharedSplitForGrid(const PostfixProgram& program, unsigned char outer,
                                                    unsigned char inner);

// The variable field of a letter (one of K N R S T X Y Z).
double& variableOf(VariableBlock& variables, unsigned char letter);

// The part's value at these variables, or nothing when its evaluation fails in any way.
std::optional<double> evaluatePart(const GridPart& part, const VariableBlock& variables);
