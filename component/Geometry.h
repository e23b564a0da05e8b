#pragma once

#include <cstdint>

#include "platform/core/Types.h"

// Moves R to its mirrored place inside 0..Width when Flag is set.
void MirrorRect(TRect& R, int32_t Width, bool Flag);

// The place of an image at the leading edge of Area: 2 pixels inside that edge and centred
// vertically, but never above the client area's top. Only Left, Top and the width count.
TRect CalcImageRect(const TRect& Area, int32_t ImageWidth, int32_t ImageHeight, bool RightToLeft);
