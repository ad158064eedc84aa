/*
 * Fills an Atoms by asking the X server for the whole list of names in one call, then handing the
 * results out to the fields. Names, results and field pointers are three parallel arrays tied
 * together by position alone, so a new atom needs its field, its name and its pointer, the last
 * two at the same place in their lists.
 */
#include "platform/host/x11/atoms.h"

#include <array>

namespace platform::host::x11 {

Atoms::Atoms(Display* display) {
  // The casts are there because XInternAtoms takes char**, though it does not write to the names.
  // The size is written out: a name too many does not compile, but one too few leaves a null
  // pointer at the end.
  std::array<char*, 32> names = {
      const_cast<char*>("WM_PROTOCOLS"),
      const_cast<char*>("WM_DELETE_WINDOW"),
      const_cast<char*>("WM_STATE"),
      const_cast<char*>("WM_CHANGE_STATE"),
      const_cast<char*>("_MOTIF_WM_HINTS"),
      const_cast<char*>("UTF8_STRING"),
      const_cast<char*>("_NET_SUPPORTED"),
      const_cast<char*>("_NET_SUPPORTING_WM_CHECK"),
      const_cast<char*>("_NET_CLIENT_LIST"),
      const_cast<char*>("_NET_CLIENT_LIST_STACKING"),
      const_cast<char*>("_NET_ACTIVE_WINDOW"),
      const_cast<char*>("_NET_WM_NAME"),
      const_cast<char*>("_NET_WM_ICON_NAME"),
      const_cast<char*>("_NET_WM_ICON"),
      const_cast<char*>("_NET_WM_PID"),
      const_cast<char*>("_NET_WM_PING"),
      const_cast<char*>("_NET_WM_STATE"),
      const_cast<char*>("_NET_WM_STATE_HIDDEN"),
      const_cast<char*>("_NET_WM_STATE_SKIP_TASKBAR"),
      const_cast<char*>("_NET_WM_STATE_SKIP_PAGER"),
      const_cast<char*>("_NET_WM_STATE_ABOVE"),
      const_cast<char*>("_NET_WM_USER_TIME"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE_NORMAL"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE_DESKTOP"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE_DIALOG"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"),
      const_cast<char*>("_NET_WM_MOVERESIZE"),
      const_cast<char*>("_NET_RESTACK_WINDOW"),
      const_cast<char*>("_NET_WM_STATE_DEMANDS_ATTENTION"),
      const_cast<char*>("_NET_WM_ALLOWED_ACTIONS"),
      const_cast<char*>("_NET_WM_ACTION_MINIMIZE"),
  };
  std::array<Atom, names.size()> atoms{};
  // False for only_if_exists makes the server create names it does not know yet, so an atom no
  // window manager has used still gets a value that can be compared and sent.
  XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
  Atom* out[] = {&wmProtocols,
                 &wmDeleteWindow,
                 &wmState,
                 &wmChangeState,
                 &motifWmHints,
                 &utf8String,
                 &netSupported,
                 &netSupportingWmCheck,
                 &netClientList,
                 &netClientListStacking,
                 &netActiveWindow,
                 &netWmName,
                 &netWmIconName,
                 &netWmIcon,
                 &netWmPid,
                 &netWmPing,
                 &netWmState,
                 &netWmStateHidden,
                 &netWmStateSkipTaskbar,
                 &netWmStateSkipPager,
                 &netWmStateAbove,
                 &netWmUserTime,
                 &netWmWindowType,
                 &netWmWindowTypeNormal,
                 &netWmWindowTypeDesktop,
                 &netWmWindowTypeDialog,
                 &netWmWindowTypeDropdownMenu,
                 &netWmMoveResize,
                 &netRestackWindow,
                 &netWmStateDemandsAttention,
                 &netWmAllowedActions,
                 &netWmActionMinimize};
  // Checks the count only. Two entries swapped in one list would compile and give both fields the
  // wrong atom; index 4, for example, must be "_MOTIF_WM_HINTS" above and motifWmHints here.
  static_assert(std::size(out) == names.size());
  for (std::size_t i = 0; i < names.size(); ++i) *out[i] = atoms[i];
}

}  // namespace platform::host::x11
