// Draws the globe's world map (an 8-bit bitmap file) from the readable land outline:
//   mapgen OUTLINE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "globe/world_map.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mapgen OUTLINE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "mapgen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  // An empty file leaves text empty, and it is then up to ParseCoastline to accept or refuse it.
  text << in.rdbuf();
  std::vector<CoastRing> rings;
  std::string error;
  if (!ParseCoastline(text.str(), &rings, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  Dib map;
  DrawWorldMap(rings, &map);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  // The bitmap goes out as one block, just as it lies in memory.
  out.write(reinterpret_cast<const char*>(map.Block()),
            static_cast<std::streamsize>(map.BlockSize()));
  out.close();
  // Closing flushes the last bytes, so this one test covers open, write and close. A partial map
  // is removed so that a later build step cannot pick it up.
  if (!out) {
    std::cerr << "mapgen: cannot write " << argv[2] << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
