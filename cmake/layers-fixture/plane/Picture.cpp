#include "Picture.h"
#include "common/Fault.h"
#include "ui/Guard.h"
