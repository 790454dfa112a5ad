#pragma once
// Where the i-th element of a paged list sits in a grid of columns x rows, measured from the
// grid's centre (x grows to the right, y upwards). The forge, the wardrobe and the shop lay out
// their pages with it.
class Gallery {
  public:
    int columns = 0;
    int rows = 0;
    // The last position computed, and the middle column or row number used for it.
    float posX = 0;
    float posY = 0;
    int middle = 0;

    Gallery(int _columns, int _rows) : columns(_columns), rows(_rows) {}

    float GetPosX(int i, float width);
    float GetPosY(int i, float heigth);

    float PosX() const { return posX; }
    void PosX(float value) { posX = value; }
    float PosY() const { return posY; }
    void PosY(float value) { posY = value; }
};
