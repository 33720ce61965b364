#include "outputvolume.h"

#include <algorithm>
#include <cmath>

float outputVolume(int percent)
{
    // Qt's conversion from its logarithmic to the linear scale: a tenth of
    // the range below full is half the gain.
    const double level = std::clamp(percent, 0, 100) / 100.0;
    if (level >= 1.0)
        return 1.0f;
    return static_cast<float>(-std::log1p(-level) / std::log(100.0));
}
