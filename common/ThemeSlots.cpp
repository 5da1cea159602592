#include "common/ThemeSlots.h"

int ThemeSlots::iconDensityForDpi(double dDotsPerInch)
{
    if (dDotsPerInch <= 180)
        return 32;
    if (dDotsPerInch < 240)
        return 48;
    if (dDotsPerInch < 320)
        return 72;
    return 114;
}
