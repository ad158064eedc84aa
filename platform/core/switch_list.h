// The switch-list (task bar) entries the program has added.
#pragma once

#include <map>
#include <vector>

#include "platform/types.h"

namespace platform::core {

class SwitchList {
 public:
  HSWITCH add(const SWCNTRL& entry);
  bool remove(HSWITCH handle);
  void removeWindow(HWND hwnd);
  std::vector<SWCNTRL> entries() const;
  std::vector<SWCNTRL> entriesOf(HWND hwnd) const;

 private:
  std::map<HSWITCH, SWCNTRL> entries_;
  HSWITCH next_ = 1;
};

}  // namespace platform::core
