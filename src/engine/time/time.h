#pragma once
// Game time: scaled and unscaled clocks, time scale and frame counter. The Engine
// advances it once per frame; inside a fixed step deltaTime() is the fixed step.
// The fixed step is the same at every time scale: a faster clock runs more steps
// per frame, so fast bodies move no further per step. A frame runs at most
// kMaxFixedStepsPerFrame steps and forgets the rest it owes, so a slow frame at a
// high time scale slows the physics for that frame instead of piling up steps.

namespace pg {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxFrameDelta = 0.25f;  // longer hitches are clipped
  // Time scale 6 owes 5 steps a frame at 60 frames a second, 10 at 30.
  static constexpr int kMaxFixedStepsPerFrame = 16;

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float unscaledTime() const { return unscaledTime_; }
  float fixedTime() const { return fixedTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Number of the frame being run (1 for the first); between frames, the last one.
  long frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Engine side.
  void BeginFrame(float realDelta);
  // Runs step() once per fixed step owed by this frame's scaled time.
  template <class Step> void RunFixedSteps(Step&& step) {
    accumulator_ += deltaTime_;
    for (int steps = 0; accumulator_ + 1e-6f >= kFixedDeltaTime; ++steps) {
      if (steps == kMaxFixedStepsPerFrame) {
        accumulator_ = 0;
        break;
      }
      accumulator_ -= kFixedDeltaTime;
      inFixedStep_ = true;
      fixedTime_ += kFixedDeltaTime;
      step();
      inFixedStep_ = false;
    }
  }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float time_ = 0;
  float unscaledTime_ = 0;
  float fixedTime_ = 0;
  float accumulator_ = 0;
  float timeScale_ = 1;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
};

// The running engine's clock (see current_services.h); an engine must run.
Time& GameTime();

}  // namespace pg
