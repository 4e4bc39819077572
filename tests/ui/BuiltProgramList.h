#pragma once

#include <vector>

// Every built program, and the launcher when it is built: the tests that run each of them
// out of process take their cases from here.
struct BuiltProgram {
    const char* name;
    const char* path;
};

// Written by suite_write_built_programs into the test's build folder.
inline const std::vector<BuiltProgram> builtPrograms = {
#include "BuiltPrograms.inc"
#ifdef MATHSUITE_PATH
    {"mathsuite", MATHSUITE_PATH},
#endif
};
