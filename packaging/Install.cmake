# Installs Velmora as a Linux program: the executable in bin/, its data
# folders and credits in share/velmora/ (the program finds them there from
# bin/), a desktop entry, the icons in the hicolor theme and the AppStream
# metainfo. CPack packs the same install as a Debian package.
include(GNUInstallDirs)

set(VELMORA_APP_ID org.velmora.Velmora)
set(VELMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The runtime folder as the build made it, without the profiles of anyone
# who ran the program from there, and without the desktop's icons, which go
# to the icon theme below.
install(DIRECTORY ${RUNTIME_DIR}/gfx ${RUNTIME_DIR}/sfx ${RUNTIME_DIR}/speech ${RUNTIME_DIR}/data
  DESTINATION ${VELMORA_DATA_DIR}
  REGEX "/runtime/data/profiles$" EXCLUDE
  REGEX "/runtime/gfx/icons/desktop$" EXCLUDE)
install(FILES ${RUNTIME_DIR}/CREDITS.md DESTINATION ${VELMORA_DATA_DIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VELMORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VELMORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The sizes the picture generator paints (gfx/icons/desktop/<size>.png).
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${RUNTIME_DIR}/gfx/icons/desktop/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VELMORA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <maintainers@velmora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "working memory training for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "working memory training for children\n\
 Velmora trains working memory in children, with a picture variant for\n\
 older trainees. A trainee follows a plan of 15, 20 or 25 training days and\n\
 plays nine short span games a day with a mouse, the keyboard or switches.\n\
 Coins earned in the games buy stickers for diplomas; statistics and\n\
 diplomas can be printed. Profiles are kept in ~/.local/share/velmora/.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmora.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the lettering needs the Arial-sized
# font, and zenity gives the file chooser (the program has its own without it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity")
# Most of the package is sound and pictures that hardly shrink: a fast
# compression keeps packing quick.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
