// Preloaded into the programs of a desktop (LD_PRELOAD), it makes the X server look as one without
// the SHAPE extension to them: Xvfb cannot be started without it. Only the query is answered;
// a program that asks it and hears no never makes another SHAPE request.
#include <X11/Xlib.h>

extern "C" Bool XShapeQueryExtension(Display* /*display*/, int* /*eventBase*/, int* /*errorBase*/) { return False; }
