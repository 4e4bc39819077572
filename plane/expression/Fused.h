#pragma once

// The fused form of a postfix program: the formula's tree laid out again so that constants
// and variables are operands of the operation that uses them ("2*N" is one instruction),
// operations on constants alone are done once at compilation, and a power with a constant
// whole exponent is one instruction. It performs exactly the operations of the item-by-item
// evaluator, in the same order and with the same arithmetic, so results, error texts and
// faults are the same; it only moves fewer values through the stack and dispatches fewer
// times.

#include "PostfixProgram.h"
#include "plane/VariableBlock.h"

// Writes program.Fused from program.Items, or sets FusedSize to 0 when the items do not form
// one well-formed formula (those are left to the item-by-item evaluator, which reports them).
void BuildFusedForm(PostfixProgram& program);

// Runs the fused form (FusedSize != 0). Domain faults are thrown as engine::DomainFault.
double RunFused(const PostfixProgram& program, const VariableBlock& variables);
double RunFused(const PostfixProgram& program, const VariableBlock32& variables);
