#pragma once
// The parts of the generator that need the game's own picture loader (SDL2_image): checking
// that every listed picture decodes to something visible, and drawing contact sheets.
#include <string>

namespace artgen {

struct SheetOptions {
    std::string assetsDir;
    std::string onlyPrefix;  // comma-separated path prefixes; empty: every listed picture
    int cell = 150;          // size of a picture's square in the sheet
    int columns = 10;
    bool dress = false;  // draw worn clothes over a cat, to see that they sit right
};

// Returns the number of failures; prints one line per failure and a summary line.
int checkPictures(const std::string& assetsDir);
// Writes a labelled grid of the listed pictures; returns false on error.
bool contactSheet(const std::string& outPng, const SheetOptions& options);

}  // namespace artgen
