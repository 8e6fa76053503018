# SPDX-License-Identifier: Apache-2.0
# Installing Pebblory as a Linux desktop app, and its Debian package:
#   cmake --install build [--prefix DIR]      the program, assets, launcher, icons, metadata, manual
#   cd build && cpack -G DEB                  pebblory_<version>_<arch>.deb
# Every path comes from GNUInstallDirs. The WHO tables are never installed: they are not ours
# to ship, and the app looks for them in the data folders a person puts them in.
include(GNUInstallDirs)

set(PEBBLORY_APP_ID org.pebblory.app)
set(PEBBLORY_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/pebblory")

# The program finds its data relative to its own folder first (a copy moved elsewhere), then at
# the configured absolute place.
file(RELATIVE_PATH PEBBLORY_DATADIR_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/pebblory")
set(PEBBLORY_FULL_DATADIR "${CMAKE_INSTALL_FULL_DATADIR}/pebblory")
target_compile_definitions(pebblory PRIVATE "PEBBLORY_DATADIR_FROM_BIN=\"${PEBBLORY_DATADIR_FROM_BIN}\""
                                            "PEBBLORY_INSTALL_DATADIR=\"${PEBBLORY_FULL_DATADIR}\"")

# --- the icon: one SVG, PNGs for the sizes menus ask for, drawn with librsvg at build time ---
find_package(PkgConfig REQUIRED)
pkg_check_modules(PEBBLORY_ICON_LIBS REQUIRED IMPORTED_TARGET cairo librsvg-2.0)
add_executable(pebblory_render_icon "${CMAKE_SOURCE_DIR}/tools/icon/RenderIcon.cpp")
target_compile_options(pebblory_render_icon PRIVATE -Wall -Wextra)
target_link_libraries(pebblory_render_icon PRIVATE PkgConfig::PEBBLORY_ICON_LIBS)

set(PEBBLORY_ICON_SVG "${CMAKE_SOURCE_DIR}/data/${PEBBLORY_APP_ID}.svg")
set(PEBBLORY_ICON_SIZES 48 64 128 256)
set(PEBBLORY_ICON_OUT "${CMAKE_BINARY_DIR}/icons/hicolor")
set(PEBBLORY_ICON_PNGS)
foreach(size IN LISTS PEBBLORY_ICON_SIZES)
  set(png "${PEBBLORY_ICON_OUT}/${size}x${size}/apps/${PEBBLORY_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PEBBLORY_ICON_OUT}/${size}x${size}/apps"
    COMMAND pebblory_render_icon "${PEBBLORY_ICON_SVG}" ${size} "${png}"
    DEPENDS pebblory_render_icon "${PEBBLORY_ICON_SVG}"
    COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
  list(APPEND PEBBLORY_ICON_PNGS "${png}")
endforeach()
add_custom_target(pebblory_icons ALL DEPENDS ${PEBBLORY_ICON_PNGS})

# --- the manual page, with this version and the data folder ---
configure_file("${CMAKE_SOURCE_DIR}/data/pebblory.1.in" "${CMAKE_BINARY_DIR}/man/pebblory.1" @ONLY)

# --- what is installed ---
install(TARGETS pebblory RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${ASSET_OUT}/" DESTINATION "${PEBBLORY_INSTALL_DATADIR}/assets"
        PATTERN "who" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/data/${PEBBLORY_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/data/${PEBBLORY_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PEBBLORY_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN LISTS PEBBLORY_ICON_SIZES)
  install(FILES "${PEBBLORY_ICON_OUT}/${size}x${size}/apps/${PEBBLORY_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_BINARY_DIR}/man/pebblory.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblory)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Pebblory developers")
set(CPACK_PACKAGE_CONTACT "The Pebblory developers <maintainers@pebblory.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Follow your children's growth and milestones")
# Debian wraps the long description at 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Pebblory keeps a profile per child, draws height and weight measurements
as growth charts against age, and holds a checklist of developmental
milestones by month of age, in English or Romanian, metric or imperial.
The WHO Child Growth Standards tables are not included; the README says
where to put them.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://pebblory.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # pebblory_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts are drawn in Noto Sans, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
# Only what the install rules above name goes into the package.
set(CPACK_PACKAGE_INSTALL_DIRECTORY pebblory)
include(CPack)

if(PEBBLORY_TESTS)
  add_subdirectory("${CMAKE_SOURCE_DIR}/tests/packaging" "${CMAKE_BINARY_DIR}/tests/packaging")
endif()
