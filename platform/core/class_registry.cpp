#include "platform/core/class_registry.h"

namespace platform::core {

bool ClassRegistry::add(WindowClass windowClass) {
  if (windowClass.name.empty() || !windowClass.proc) return false;
  auto it = classes_.find(windowClass.name);
  if (it == classes_.end()) {
    classes_.emplace(windowClass.name, std::move(windowClass));
    return true;
  }
  if (it->second.builtin && !windowClass.builtin) return false;
  // Existing windows keep pointing at this node; only the values change.
  it->second = std::move(windowClass);
  return true;
}

const WindowClass* ClassRegistry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace platform::core
