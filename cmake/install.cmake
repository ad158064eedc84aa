# What `cmake --install` puts on a system: the program, its manual page, the desktop entry, the
# icons and the software centre's description. The Debian package (scripts/package) is built from
# the same rules.
include(GNUInstallDirs)

# The icon at the sizes desktops ask for and as a scalable drawing, in an icon theme's folders.
add_executable(program_icons tools/icons/program_icons.cpp)
target_link_libraries(program_icons PRIVATE PkgConfig::CAIRO)
set(GLINTER_ICON_SIZES 16 22 24 32 48 64 128 256)
set(GLINTER_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(GLINTER_ICON_FILES ${GLINTER_ICON_THEME}/scalable/apps/glinter.svg)
foreach(size ${GLINTER_ICON_SIZES})
  list(APPEND GLINTER_ICON_FILES ${GLINTER_ICON_THEME}/${size}x${size}/apps/glinter.png)
endforeach()
add_custom_command(OUTPUT ${GLINTER_ICON_FILES}
  COMMAND program_icons ${GLINTER_ICON_THEME} DEPENDS program_icons)
add_custom_target(desktop_icons ALL DEPENDS ${GLINTER_ICON_FILES})

# The manual page carries the program's version and the date of its release, the software centre's
# description the version.
configure_file(resources/glinter.1.in ${CMAKE_BINARY_DIR}/glinter.1 @ONLY)
set(GLINTER_METAINFO ${CMAKE_BINARY_DIR}/io.github.glinter.Glinter.metainfo.xml)
configure_file(resources/io.github.glinter.Glinter.metainfo.xml.in ${GLINTER_METAINFO} @ONLY)

# Everything built is looked for before anything is copied, so that an install after a build of
# the program alone stops at once and says what to do, instead of half-way.
install(CODE "
  foreach(file \"$<TARGET_FILE:glinter>\" ${GLINTER_ICON_FILES})
    if(NOT EXISTS \"\${file}\")
      message(FATAL_ERROR \"\${file} has not been built: build everything first, with `cmake --build ${CMAKE_BINARY_DIR}`\")
    endif()
  endforeach()")
install(TARGETS glinter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/glinter.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/glinter.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GLINTER_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${GLINTER_ICON_SIZES})
  install(FILES ${GLINTER_ICON_THEME}/${size}x${size}/apps/glinter.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${GLINTER_ICON_THEME}/scalable/apps/glinter.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
