#pragma once
#include <QString>
#include "plane/Bitmap.h"
#include <string>
