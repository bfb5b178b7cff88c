// The windows were laid out in twips; at 96 dots per inch 15 twips make one
// pixel. Qt's device-independent pixels are those 96-dpi pixels, so Qt scales
// the layout for high-dpi screens by itself.
#pragma once

#include <QRect>

namespace mirvex {

constexpr int kTwipsPerPixel = 15;

constexpr int FromTwips(int twips) {
    // Rounded to the nearest pixel, halves away from zero, for negative offsets too.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height));
}

}  // namespace mirvex
