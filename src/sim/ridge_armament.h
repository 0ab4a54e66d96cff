#pragma once
// The ridge board (level 11, 5 x 6 cells numbered from the bottom row) armed with
// every weapon kind: a pipe chain from the source at the top that winds left,
// down, along the second row and back up the right side, whose weapon pipes feed
// eight cells, and a weapon for each of them (the storm spitter twice). Cells 16
// and 18 have two feeding pipes. Shared by the heavy-fire benchmark and picture.

namespace pg::ridge {

inline constexpr int kLevel = 11;

struct Piece {
  const char* id;
  int cell;
};

// In the order the liquid runs through them.
inline constexpr Piece kChain[] = {
    {"Pipe_Round_Left-Top_Normal", 22},      {"Pipe_Straight_Left-Right_Weapon", 21},
    {"Pipe_Round_Right-Bottom_Normal", 20},  {"Pipe_Straight_Bottom-Top_Weapon", 15},
    {"Pipe_Straight_Bottom-Top_Normal", 10}, {"Pipe_Round_Top-Right_Normal", 5},
    {"Pipe_Straight_Left-Right_Weapon", 6},  {"Pipe_Straight_Left-Right_Weapon", 7},
    {"Pipe_Straight_Left-Right_Weapon", 8},  {"Pipe_Round_Left-Top_Normal", 9},
    {"Pipe_Straight_Bottom-Top_Normal", 14}, {"Pipe_Straight_Bottom-Top_Weapon", 19},
    {"Pipe_Round_Bottom-Left_Normal", 24},   {"Pipe_Straight_Left-Right_Weapon", 23},
};

inline constexpr Piece kWeapons[] = {
    {"Storm Spitter", 16}, {"Sizzle Beam", 18},  {"Boomber", 26},         {"Shove Rocket", 28},
    {"Dagger Dancer", 12}, {"Pebble Popper", 2}, {"Boomerang Bopper", 1}, {"Storm Spitter", 3},
};

}  // namespace pg::ridge
