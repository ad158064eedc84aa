#include "resources/picture_colors.h"

const RGB2 kPictureColors[16] = {
    {0, 0, 0},        // black
    {255, 255, 255},  // white
    {255, 0, 0},      // blue
    {0, 0, 255},      // red
    {255, 0, 255},    // pink
    {0, 255, 0},      // green
    {255, 255, 0},    // cyan
    {0, 255, 255},    // yellow
    {64, 64, 64},     // dark gray
    {128, 0, 0},      // dark blue
    {0, 0, 128},      // dark red
    {128, 0, 128},    // dark pink
    {0, 128, 0},      // dark green
    {128, 128, 0},    // dark cyan
    {0, 52, 120},     // brown
    {192, 192, 192},  // pale gray
};
