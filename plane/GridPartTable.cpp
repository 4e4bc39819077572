/*
 * Evaluates a split formula's parts ahead of its points: step parts into a table, line parts
 * straight into the block's letters.
 */
#include "plane/GridPartTable.h"

#include <optional>

StepTable::StepTable(const GridSplit& split, VariableBlock variables, unsigned char inner,
                     const std::vector<double>& steps)
    : split_(split), values_(steps.size() * split.stepParts.size()), valid_(steps.size(), 1)
{
    const std::size_t parts = split.stepParts.size();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        variableOf(variables, inner) = steps[step];
        for (std::size_t p = 0; p < parts; ++p) {
            const std::optional<double> value = evaluatePart(split.stepParts[p], variables);
            // With 3 parts, part 1 of step 2 lands at 2 * 3 + 1 = 7; a missing value leaves 0
            // there.
            values_[step * parts + p] = value.value_or(0);
            valid_[step] &= value.has_value();
        }
    }
}

std::vector<double*> StepTable::slotsIn(VariableBlock& variables) const
{
    std::vector<double*> slots;
    // These pointers lead into the caller's block, so it must outlive them.
    for (const GridPart& part : split_.stepParts)
        slots.push_back(&variableOf(variables, part.letter));
    return slots;
}

bool loadLineParts(const GridSplit& split, VariableBlock& variables)
{
    bool valid = true;
    for (const GridPart& part : split.lineParts) {
        const std::optional<double> value = evaluatePart(part, variables);
        // Stored before the next part is evaluated, so later parts see this letter's new value.
        variableOf(variables, part.letter) = value.value_or(0);
        valid &= value.has_value();
    }
    return valid;
}
