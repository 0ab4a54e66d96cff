#pragma once
// CameraController: fits the game camera (found among its children) once at
// start-up so the whole reference design stays visible on any screen, and shakes it
// on demand by raising its noise gains for a while of scaled game time. A new shake
// replaces a running one. Screen size changes after start-up are not followed.
#include "engine/object/ref.h"
#include "engine/render/camera.h"
#include "engine/render/camera_noise.h"
#include "engine/routine/routine.h"
#include "game/core/mono_singleton.h"

namespace pg {

class CameraController final : public MonoSingleton<CameraController> {
 public:
  float referenceWidth = 1320;   // pixels
  float referenceHeight = 2868;  // pixels
  float referencePixelsPerUnit = 100;
  float defaultShakeAmplitude = 1.2f;
  float defaultShakeFrequency = 2;
  float defaultShakeDuration = 0.3f;  // seconds

  void Shake() { Shake(defaultShakeAmplitude, defaultShakeFrequency, defaultShakeDuration); }
  void Shake(float amplitude, float frequency, float duration);
  void AdjustCameraSize();

  // Orthographic size that shows the whole reference area on a screen of this aspect.
  static float FitOrthographicSize(float referenceWidth, float referenceHeight, float pixelsPerUnit,
                                   float screenAspect);

  bool isShaking() const;

 protected:
  void OnInitialized() override;

 private:
  Routine ShakeRoutine(float amplitude, float frequency, float duration);
  Ref<Camera> camera_;
  Ref<CameraNoise> noise_;
  RoutineHandle shake_;
};

}  // namespace pg
