#pragma once
// Base of everything that lives in a scene and can die: game objects and components.
// Copying an object gives the copy an identity of its own.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/handle.h"

namespace pg {

class Object {
 public:
  Object() : handle_(handles::Acquire(this)) {}
  Object(const Object& other) : handle_(handles::Acquire(this)), name_(other.name_) {}
  Object& operator=(const Object& other) {
    name_ = other.name_;
    return *this;
  }
  virtual ~Object() { handles::Release(handle_); }

  Handle handle() const { return handle_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Short class name of the run-time type, without namespaces ("BoardController").
  std::string TypeName() const;

 private:
  Handle handle_;
  std::string name_;
};

// Demangled short name of a type_info.
std::string ShortTypeName(const std::type_info& type);

}  // namespace pg
