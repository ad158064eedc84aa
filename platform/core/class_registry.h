// The registered window classes, the program's and the layer's own built-in ones.
#pragma once

#include <map>
#include <string>

#include "platform/core/window_record.h"

namespace platform::core {

class ClassRegistry {
 public:
  // A program's class may be registered again (it replaces the earlier one for new windows);
  // a built-in class keeps its name.
  bool add(WindowClass windowClass);
  const WindowClass* find(std::string_view name) const;

 private:
  std::map<std::string, WindowClass, std::less<>> classes_;  // nodes stay put: windows point here
};

}  // namespace platform::core
