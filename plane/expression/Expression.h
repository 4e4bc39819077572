#pragma once

// The expression engine: translation of a formula into its code string, compilation into a
// postfix program, evaluation against the plane's variables.
#include "Compile.h"
#include "Evaluate.h"
#include "PostfixProgram.h"
#include "Translate.h"
