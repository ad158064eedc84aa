// The frame's entry in the switch list (the desktop's task bar).
#pragma once

void AddSwitchEntry();
