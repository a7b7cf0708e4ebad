# Everything the project installs, and the Debian package made of it; included from the top
# once the window is built. The game's files are installed whenever it is; the package,
# which also holds canvora-cli, only with the tools.
include(GNUInstallDirs)
# Debian keeps games apart from other programs.
set(CANVORA_INSTALL_GAMESDIR games CACHE STRING "Where the game is installed, relative to the prefix")
# The freedesktop name of the game: desktop entry, metainfo and icons share it.
set(CANVORA_APP_ID io.github.canvora.Canvora)
set(CANVORA_DATA ${CMAKE_SOURCE_DIR}/data)
set(CANVORA_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS canvora RUNTIME DESTINATION ${CANVORA_INSTALL_GAMESDIR})
install(FILES ${CANVORA_READMES} ${CMAKE_BINARY_DIR}/canvora-fonts.rcc DESTINATION ${CMAKE_INSTALL_DATADIR}/canvora)
install(FILES ${CANVORA_DATA}/${CANVORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's release is the project's version, dated as the changelog's newest entry.
include(${CMAKE_SOURCE_DIR}/cmake/ReleaseDate.cmake)
canvora_release_date(${CANVORA_PACKAGING}/changelog CANVORA_RELEASE_DATE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CANVORA_PACKAGING}/changelog)
configure_file(${CANVORA_DATA}/${CANVORA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${CANVORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${CANVORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CANVORA_DATA}/pictures/canvora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CANVORA_APP_ID}.svg)
# Drawn from the SVG while building (tools/icons).
foreach(size IN LISTS CANVORA_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${CANVORA_APP_ID}.png)
endforeach()
# Anton is built into the executable, Liberation Sans lies in canvora-fonts.rcc; their
# licences travel with them.
install(FILES ${CANVORA_DATA}/fonts/README.txt ${CANVORA_DATA}/fonts/Anton-OFL.txt
              ${CANVORA_DATA}/fonts/LiberationSans-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/canvora/fonts)

if(NOT TARGET canvora-cli)
  return()
endif()

# The Debian package: the game and its headless driver in /usr/games, each with its manual
# page, and the changelog and copyright Debian asks for.
# The manual pages and the changelog go in compressed, without a time stamp, so that the
# package is the same on every build.
set(CANVORA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/canvora)
set(CANVORA_GZIPPED ${CMAKE_BINARY_DIR}/packaging)

function(canvora_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CANVORA_GZIPPED}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

canvora_gzip(${CMAKE_SOURCE_DIR}/doc/canvora.6 ${CANVORA_GZIPPED}/canvora.6.gz)
canvora_gzip(${CMAKE_SOURCE_DIR}/doc/canvora-cli.1 ${CANVORA_GZIPPED}/canvora-cli.1.gz)
canvora_gzip(${CANVORA_PACKAGING}/changelog ${CANVORA_GZIPPED}/changelog.Debian.gz)
add_custom_target(canvora_package_files ALL
  DEPENDS ${CANVORA_GZIPPED}/canvora.6.gz ${CANVORA_GZIPPED}/canvora-cli.1.gz ${CANVORA_GZIPPED}/changelog.Debian.gz)

install(TARGETS canvora-cli RUNTIME DESTINATION ${CANVORA_INSTALL_GAMESDIR})
install(FILES ${CANVORA_GZIPPED}/canvora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CANVORA_GZIPPED}/canvora-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CANVORA_GZIPPED}/changelog.Debian.gz ${CANVORA_PACKAGING}/copyright DESTINATION ${CANVORA_DOCDIR})
# The package is made by the project, not uploaded to Debian, so no bug of Debian's asks
# for it; see the file for the one override and why.
install(FILES ${CANVORA_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME canvora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME canvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Canvora developers")
set(CPACK_PACKAGE_CONTACT "Canvora developers <canvora@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of painting auctions against three computer players")
# One string, one line of the control file per line here, each short enough for Debian.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Canvora is a single-player card game: four seats trade paintings by five\n"
  "artists at auction over four rounds, and whoever has most money at the end\n"
  "wins. Three of the seats are computer players that price paintings with a\n"
  "small neural network.\n"
  "\n"
  "The package also holds canvora-cli, which plays the game without a window\n"
  "from a script, or by the computer alone.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
