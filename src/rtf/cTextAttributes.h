// The attributes of one text paragraph. FontSize is set in points and stored in
// half-points, which is what RTF's \fs wants: set 10, read 20.
#pragma once

#include <cstdint>
#include <string>

namespace mirvex {

class cTextAttributes {
public:
    std::string FontName;  // kept for callers; the document has a single font
    bool Center = false;
    bool Bold = false;
    bool Italics = false;

    // Stores twice the points; a doubling past 32 bits raises the overflow error
    // and leaves the stored value as it was.
    void SetFontSize(std::int32_t points);
    std::int32_t FontSize() const { return mHalfPoints; }

    // Every writer that changes the style sets all four together.
    void Set(std::int32_t points, bool center, bool bold, bool italics = false);

private:
    std::int32_t mHalfPoints = 0;
};

}  // namespace mirvex
