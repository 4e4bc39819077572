#include <QWidget>
#include "plane/Canvas.h"
#include "../programs/curveplot/CurveplotPanel.h"
