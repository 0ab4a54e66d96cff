#include "engine/core/engine.h"
int main() {
  pg::Engine engine;
  engine.Frame(1.0f / 60);
  return 0;
}
