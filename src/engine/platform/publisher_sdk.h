#pragma once
// Desktop stand-in for the publisher's SDK. It reports the end of its
// initialisation exactly once, at the end of the first frame in which someone is
// subscribed, so a game that subscribes late still hears it. The report carries two
// flags, both true here, that the game does not use. Add it to the engine as a
// module; the last one constructed is Current().
#include <functional>

#include "engine/event/event.h"
#include "engine/service/engine_module.h"

namespace pg {

class PublisherSdk final : public EngineModule {
 public:
  PublisherSdk();
  ~PublisherSdk() override;
  PublisherSdk(const PublisherSdk&) = delete;
  PublisherSdk& operator=(const PublisherSdk&) = delete;

  static PublisherSdk* Current();

  EventToken SubscribeInitFinished(std::function<void(bool, bool)> handler) {
    return onInitFinished_.Subscribe(std::move(handler));
  }
  bool UnsubscribeInitFinished(EventToken token) { return onInitFinished_.Unsubscribe(token); }
  bool initialized() const { return reported_; }

  void OnFrameEnd() override;

 private:
  Event<bool, bool> onInitFinished_;
  bool reported_ = false;
  PublisherSdk* previous_ = nullptr;
};

}  // namespace pg
