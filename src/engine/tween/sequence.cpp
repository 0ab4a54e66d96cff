// Building sequences: where each tween and callback sits on the timeline.
#include <algorithm>

#include "engine/log/log.h"
#include "engine/service/current_services.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_node.h"

namespace pg {

using tween_detail::Node;

namespace {

// The result of Open: both pointers set, or both null when no engine runs, the id is dead or the
// sequence has started. Callers test seq alone.
struct Building {
  TweenEngine* engine = nullptr;
  Node* seq = nullptr;
};

// The sequence, when it can still change.
Building Open(TweenId id) {
  TweenEngine* e = FindService<TweenEngine>();
  if (!e) return {};
  Node* n = e->Find(id);
  if (!n) return {};
  if (n->started || n->elapsed > 0) {
    log::Error("tween: a sequence cannot change once it has started");
    return {};
  }
  return {e, n};
}

// Puts a tween on the timeline and stretches the duration to cover it. A rejected tween leaves the
// sequence as it was, and a negative time counts as 0.
void Place(TweenId seqId, float at, Tween t) {
  Building b = Open(seqId);
  if (!b.seq) return;
  Node* child = b.engine->Find(t.id());
  if (!child) return;  // dead handle: nothing to add
  bool cycle = false;
  // Climbs from the sequence through its parents, because adding the sequence itself or one of its
  // ancestors would close a loop. Parent slot 0 means no parent.
  for (Node* p = b.seq; p; p = p->parent ? &b.engine->NodeAt(p->parent) : nullptr) cycle |= p == child;
  if (cycle || child->parent != 0 || child->started || child->elapsed > 0) {
    log::Error("tween: only a fresh tween that is in no sequence can be added to a sequence");
    return;
  }
  if (child->endless()) {
    log::Warning("tween: an endless tween inside a sequence plays once");
    child->loops = 1;
  }
  at = std::max(0.0f, at);
  b.engine->Adopt(*child, seqId.slot);
  child->playing = true;
  b.seq->entries.push_back({at, t.id().slot, {}});
  b.seq->duration = std::max(b.seq->duration, at + child->total());
  // Join starts its tween here. Callbacks and appended intervals leave this alone, so Join still
  // lines up with the last placed tween.
  b.seq->lastInsertAt = at;
}

}  // namespace

Sequence& Sequence::Append(Tween t) {
  // The duration is the latest end so far, not the end of the last tween: append a total of 1 s,
  // join one of 3 s, and the next append starts at 3.
  if (Building b = Open(id_); b.seq) Place(id_, b.seq->duration, t);
  return *this;
}

Sequence& Sequence::Join(Tween t) {
  if (Building b = Open(id_); b.seq) Place(id_, b.seq->lastInsertAt, t);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
  Place(id_, at, t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves, so the gap shows when something is appended after it or when the sequence
  // runs out.
  if (Building b = Open(id_); b.seq) b.seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Building b = Open(id_);
  if (!b.seq) return *this;
  seconds = std::max(0.0f, seconds);
  // Tweens and callbacks all shift by the same amount, and lastInsertAt shifts with them, so a
  // later Join keeps its partner.
  for (auto& en : b.seq->entries) en.at += seconds;
  b.seq->duration += seconds;
  b.seq->lastInsertAt += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (Building b = Open(id_); b.seq) InsertCallback(b.seq->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  Building b = Open(id_);
  if (!b.seq || !fn) return *this;
  at = std::max(0.0f, at);
  // Slot 0 marks an entry without a tween; it carries the function instead.
  b.seq->entries.push_back({at, 0, std::move(fn)});
  // A callback placed past the end stretches the sequence to its time.
  b.seq->duration = std::max(b.seq->duration, at);
  return *this;
}

}  // namespace pg
