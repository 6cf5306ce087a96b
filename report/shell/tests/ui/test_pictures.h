// Picture files the report's drawing tests write for themselves.
#pragma once

#include <cstdint>
#include <string>

// A 24-bit bitmap file of width x height pixels: the left half red, the right half blue.
std::string TwoColourBitmap(int width, int height);
