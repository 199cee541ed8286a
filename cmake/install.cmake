# What cmake --install puts where, for a distribution's package or a local
# prefix: the program, and the files by which a desktop lists it in its menu
# and a software centre describes it. Pictures, sounds and catalogue are
# compiled into the program, so nothing else is needed at run time.
include(GNUInstallDirs)

set(desktop_id org.example.fischerpruefung)

install(TARGETS fischerpruefung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${desktop_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${desktop_id}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The PNG sizes are kept in the theme's own layout; the SVG they are made
# from is the scalable icon.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/desktop/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/fischerpruefung.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${desktop_id}.svg)
