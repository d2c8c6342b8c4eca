# What `make install` and the .deb put where: the tools in bin, the assets under the
# data folder (where the tools look for them first), the desktop entry, the icon
# (SVG and PNG sizes) and the AppStream metainfo.
include(GNUInstallDirs)
set(TM_APP_ID org.tarvessa.Mirelow)
set(TM_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS tarvessa-play tarvessa-lint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tarvessa)
  install(TARGETS tarvessa tarvessa-shot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvessa-mirelow)

configure_file(${TM_PACKAGING}/${TM_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${TM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TM_PACKAGING}/${TM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TM_PACKAGING}/${TM_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# PNG icons for desktops that want them, drawn from the SVG at build time.
find_program(TM_RSVG rsvg-convert)
if(TM_RSVG)
  set(TM_ICON_PNGS)
  foreach(size 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}/${TM_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
      COMMAND ${TM_RSVG} -w ${size} -h ${size} ${TM_PACKAGING}/${TM_APP_ID}.svg -o ${png}
      DEPENDS ${TM_PACKAGING}/${TM_APP_ID}.svg VERBATIM)
    list(APPEND TM_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tm_icons ALL DEPENDS ${TM_ICON_PNGS})
else()
  message(STATUS "rsvg-convert not found (librsvg2-bin): only the SVG icon is installed")
endif()

# `make package`: a .deb whose dependencies dpkg-shlibdeps reads off the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvessa-mirelow)
set(CPACK_PACKAGE_VENDOR "Tarvessa Mirelow")
set(CPACK_PACKAGE_CONTACT "Tarvessa Mirelow <games@tarvessa.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game of 85 trick stages")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tarvessa-mirelow)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The network record store opens libcurl at run time, so no binary names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
