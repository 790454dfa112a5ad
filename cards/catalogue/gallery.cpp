#include "cards/catalogue/gallery.h"

float Gallery::GetPosX(int i, float width) {
    const int c = columns;
    if (c <= 0) return posX = 0;
    int p = (i + 1) % c;  // column 1 to C, left to right
    if (p == 0) p = c;
    const int a = c / 2;
    if (c % 2 != 0) {
        middle = a + 1;
        if (p <= a) return posX = -width * static_cast<float>(a + 1 - p);
        if (p == a + 1) return posX = 0;
        return posX = static_cast<float>(p - a - 1) * width;
    }
    middle = a;
    if (p < a) return posX = -static_cast<float>(a - p) * width - width / 2;
    if (p == a) return posX = -width / 2;
    return posX = static_cast<float>(p - a) * width - width / 2;
}

float Gallery::GetPosY(int i, float heigth) {
    const int c = columns;
    if (c <= 0) return posY = 0;
    const int q = (i + 1 + c - 1) / c;  // row 1 to R, top to bottom
    const int r = rows;
    const int a = r / 2;
    if (r % 2 != 0) {
        middle = a + 1;
        if (q <= a) return posY = static_cast<float>(a + 1 - q) * heigth;
        if (q == a + 1) return posY = 0;
        return posY = -heigth * static_cast<float>(q - a - 1);
    }
    middle = a;
    // Rows above the upper middle one go a whole row higher each, mirroring the columns; four or
    // more rows would otherwise put the first two on the same line.
    if (q < a) return posY = static_cast<float>(a - q) * heigth + heigth / 2;
    if (q == a) return posY = heigth / 2;
    return posY = heigth / 2 - static_cast<float>(q - a) * heigth;
}
