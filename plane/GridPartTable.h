#pragma once

#include "plane/VariableBlock.h"
#include "plane/expression/GridSplit.h"

#include <cstddef>
#include <vector>

// The values that a formula split for a grid (GridSplit) reads from its parts' letters,
// shared by the threads that walk the grid's lines.

// The step parts' values at every inner step, formed once for the whole grid.
class StepTable {
public:
    // `steps`: the inner variable's value at each step; the other variables as given.
    StepTable(const GridSplit& split, VariableBlock variables, unsigned char inner, const std::vector<double>& steps);

    // Whether every step part has a value at this step (else the point takes the whole formula).
    bool valid(std::size_t step) const { return valid_[step] != 0; }

    // Where a walker's block holds the parts' letters, in the table's order.
    std::vector<double*> slotsIn(VariableBlock& variables) const;

    void load(std::size_t step, const std::vector<double*>& slots) const
    {
        const double* values = values_.data() + step * slots.size();
        for (std::size_t p = 0; p < slots.size(); ++p)
            *slots[p] = values[p];
    }

private:
    const GridSplit& split_;
    std::vector<double> values_;  // step by step, one value per part
    std::vector<char> valid_;
};

// Writes the line parts' values at these variables into their letters; false when one of
// them has none (the line's points then take the whole formula).
bool loadLineParts(const GridSplit& split, VariableBlock& variables);
