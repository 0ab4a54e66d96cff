#include "engine/object/ref.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include "engine/object/ref_copy_log.h"
#include "engine/object/scene.h"

namespace pg::ref_detail {

void Note(CopyLog& log, void* ref, Remap remap) { log.Note(ref, remap); }
void Forget(CopyLog& log, const void* ref) { log.Forget(ref); }

void CopyLog::Forget(const void* ref) {
  // A Ref may have been noted twice (made, then assigned): drop every entry.
  std::erase_if(entries_, [ref](const Entry& e) { return e.ref == ref; });
}

void CopyLog::RemapAll(const CloneMap& map) const {
  for (const Entry& e : entries_) e.remap(e.ref, map);
}

Object* CopyOf(const CloneMap& map, Handle target, const Object*& original) {
  original = static_cast<const Object*>(handles::Target(target));  // objects register themselves
  Object* copy = original ? map.Find(original) : nullptr;
  if (copy && typeid(*copy) != typeid(*original)) {
    // Clone() must make the original's own type, or the Refs' typed pointers break.
    std::fprintf(stderr, "Instantiate copied a %s as a %s\n", original->TypeName().c_str(),
                 copy->TypeName().c_str());
    std::abort();
  }
  return copy;
}

void DeadRefUsed(const char* signature) {
  // "T* pg::Ref<T>::get() const [with T = pg::Pipe]" -> "pg::Pipe"
  std::string_view s(signature);
  std::string_view type = s;
  if (size_t at = s.find("T = "); at != std::string_view::npos) {
    type = s.substr(at + 4);
    type = type.substr(0, type.find_first_of(";]"));
  }
  std::fprintf(stderr,
               "Ref<%.*s> used after its target was destroyed; where a destroyed object counts "
               "as absent, ask alive() or use TryGet()\n",
               static_cast<int>(type.size()), type.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace pg::ref_detail
