# `cmake --install`: the game, its content under share/gunfront (found at run time relative to
# the binary), the desktop entry, the AppStream metainfo, icons and a man page.
include(GNUInstallDirs)

set(GF_APP_ID com.gunfront.game)
set(GF_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
# The binary looks for its content this far from its own folder, so that a relocated prefix
# (`cmake --install --prefix`) still works.
file(RELATIVE_PATH GF_INSTALLED_CONTENT_FROM_BIN
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/gunfront)
target_compile_definitions(gunfront PRIVATE GF_INSTALLED_CONTENT="${GF_INSTALLED_CONTENT_FROM_BIN}")

install(TARGETS gunfront RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gunfront)
install(FILES ${GF_FONT_DIR}/DejaVuSans.ttf ${GF_FONT_DIR}/DejaVuSans.copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gunfront/fonts)
install(FILES ${GF_PACKAGING}/${GF_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${GF_PACKAGING}/${GF_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/${GF_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GF_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${GF_PACKAGING}/icons/${size}.png RENAME ${GF_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${GF_PACKAGING}/icons/scalable.svg RENAME ${GF_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page is written from --help and --version, so it never drifts from the flags.
find_program(GF_HELP2MAN help2man)
if(GF_HELP2MAN)
  set(GF_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/gunfront.6)
  add_custom_command(OUTPUT ${GF_MAN_PAGE}
    COMMAND ${GF_HELP2MAN} --no-info --no-discard-stderr --section 6 --name "first-person shooter"
            --include ${GF_PACKAGING}/gunfront.h2m --output ${GF_MAN_PAGE} $<TARGET_FILE:gunfront>
    DEPENDS gunfront ${GF_PACKAGING}/gunfront.h2m
    COMMENT "Writing the man page")
  add_custom_target(gunfront_man ALL DEPENDS ${GF_MAN_PAGE})
  install(FILES ${GF_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found (scripts/bootstrap installs it): no man page")
endif()
