# Installs the build into a scratch prefix and packs it with cpack, then checks that both
# hold what a Linux desktop and Debian expect of an installed game, and that lintian, where
# it is installed, finds nothing to report against the package.
set(expected
  games/canvora
  games/canvora-cli
  share/lintian/overrides/canvora
  share/canvora/readme.txt
  share/canvora/readme.de.txt
  share/canvora/readme.fr.txt
  share/canvora/readme.es.txt
  share/canvora/canvora-fonts.rcc
  share/applications/io.github.canvora.Canvora.desktop
  share/metainfo/io.github.canvora.Canvora.metainfo.xml
  share/icons/hicolor/scalable/apps/io.github.canvora.Canvora.svg
  share/icons/hicolor/16x16/apps/io.github.canvora.Canvora.png
  share/icons/hicolor/32x32/apps/io.github.canvora.Canvora.png
  share/icons/hicolor/48x48/apps/io.github.canvora.Canvora.png
  share/icons/hicolor/64x64/apps/io.github.canvora.Canvora.png
  share/icons/hicolor/128x128/apps/io.github.canvora.Canvora.png
  share/icons/hicolor/256x256/apps/io.github.canvora.Canvora.png
  share/man/man6/canvora.6.gz
  share/man/man1/canvora-cli.1.gz
  share/doc/canvora/copyright
  share/doc/canvora/changelog.Debian.gz
  share/doc/canvora/fonts/Anton-OFL.txt)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${WORK_DIR}/prefix/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

execute_process(COMMAND cpack -G DEB -B ${WORK_DIR}/package --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${WORK_DIR}/package/*.deb)
if(NOT result EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack made no Debian package:\n${output}")
endif()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents RESULT_VARIABLE result)
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends)
foreach(path IN LISTS expected)
  string(FIND "${contents}" "./usr/${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: /usr/${path}\n${contents}")
  endif()
endforeach()
if(NOT depends MATCHES "libqt6widgets6")
  message(FATAL_ERROR "the package does not depend on Qt: ${depends}")
endif()

# The changelog's newest entry names the version the package carries.
execute_process(COMMAND dpkg-deb --field ${packages} Version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
file(STRINGS ${SOURCE_DIR}/packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^canvora \\(${version}\\) ")
  message(FATAL_ERROR "the package is version ${version}, the changelog's newest entry reads: ${newest}")
endif()

# So does the metainfo's release, without the Debian revision, dated as that entry.
include(${SOURCE_DIR}/cmake/ReleaseDate.cmake)
canvora_release_date(${SOURCE_DIR}/packaging/changelog date)
string(REGEX REPLACE "-[0-9]+$" "" upstream "${version}")
file(READ ${WORK_DIR}/prefix/share/metainfo/io.github.canvora.Canvora.metainfo.xml metainfo)
string(FIND "${metainfo}" "<release version=\"${upstream}\" date=\"${date}\"/>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the metainfo names no release ${upstream} of ${date}:\n${metainfo}")
endif()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(STATUS "lintian is not installed (scripts/setup.sh installs it): the package is not linted")
  return()
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian reports on the package:\n${output}")
endif()
