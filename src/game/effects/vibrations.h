#pragma once
// Vibrations: the game's five haptic cues. Each maps to one cue of the haptics
// backend; while haptics are switched off (settings) every call does nothing.
// Callers that fire in bursts limit their own rate. Main thread only.

namespace pg {

class Vibrations {
 public:
  static void VibrateTiny();     // light impact: lifts, landings, shots, pickups, presses
  static void VibrateSoft();     // selection tick: the cell under a dragged piece changed
  static void VibrateMedium();   // medium impact: wall hit, bomb, haptics switched on
  static void VibrateVictory();  // success pattern: battle won, wave cleared, weapon stacked
  static void VibrateDefeat();   // failure pattern: battle lost, refused press
};

}  // namespace pg
