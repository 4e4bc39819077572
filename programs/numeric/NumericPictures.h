#pragma once

#include "programs/numeric/FormulaPicture.h"

#include <QString>

// ((n+1)/n)^n = (n+1)^n / n^n ????
Formula powerEquationFormula();

// s = 4/1 - 4/3 + 4/5 - 4/7 + ... + (-1)^n · 4/(2n+1)
Formula seriesFormula();

// A result in the general number format with the decimal separator of the user's locale.
QString generalInLocale(long double value);
