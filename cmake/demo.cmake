# The recorder of scripts/run's demonstration on a virtual screen: it catches the frames of a
# blink, which last a few tens of milliseconds.
add_executable(screen_recorder tools/demo/screen_recorder.cpp)
target_link_libraries(screen_recorder PRIVATE X11::X11)
