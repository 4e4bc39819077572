#pragma once

// The plane's variable block, in its field order. The engine reads the formula
// variables K, N, R, S, T, X, Y, Z from it by name; the other fields hold ranges and
// steps that the programs keep. seriescheck's plane holds them as 32-bit reals.
template <typename Real>
struct VariableBlockOf {
    Real X = 0, Y = 0, HX = 0, HY = 0;
    Real T = 0, T1 = 0, T2 = 0, HT = 0;
    Real R = 0, R1 = 0, R2 = 0, HR = 0;
    Real S = 0, S1 = 0, S2 = 0, HS = 0;
    Real Z = 0, Z1 = 0, Z2 = 0, HZ = 0;
    Real K = 0, K1 = 0, K2 = 0, HK = 0;
    Real W = 0, W1 = 0, W2 = 0, HW = 0;
    Real N = 0;
};

using VariableBlock = VariableBlockOf<double>;
using VariableBlock32 = VariableBlockOf<float>;
