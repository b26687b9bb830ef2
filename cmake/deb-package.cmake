# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB in the Linux build): the program, its icon,
# desktop entry and AppStream metainfo. Library dependencies come from
# dpkg-shlibdeps: the Qt plugins the program loads (X11 platform, ICO and SVG
# images) ship in the same packages as the Qt libraries it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorvane")
set(CPACK_PACKAGE_CONTACT "Sorvane maintainers <maintainers@sorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Put photos and videos back into the order they were taken")
set(CPACK_PACKAGE_DESCRIPTION
  "Sorvane puts a folder of photos and videos back into the order in which they\n\
were taken and numbers them, as copies in a new folder or renamed in place\n\
with a one-click undo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libheif is loaded by its soname when the first HEIF file is read, which
# dpkg-shlibdeps cannot see: its package (Debian names it after the soname).
if(SORVANE_LIBHEIF_SONAME)
  string(REGEX REPLACE "\\.so\\.([0-9]+)$" "\\1" SORVANE_LIBHEIF_PACKAGE "${SORVANE_LIBHEIF_SONAME}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${SORVANE_LIBHEIF_PACKAGE} (>= ${LIBHEIF_VERSION})")
endif()
# "Open the folder" runs xdg-open, or gio where that would start Sorvane itself.
# Qt's own texts (the buttons of message boxes, the folder chooser) in the
# user's language come from Qt's translations; ours are inside the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libglib2.0-bin, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://sorvane.invalid")
include(CPack)

# The package's copyright file (DEP-5) and its changelog, compressed as Debian
# wants it (gzip -9n: no name or time stamp inside, so the bytes are reproducible).
set(SORVANE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/debian/changelog
                OUTPUT_FILE ${SORVANE_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${SORVANE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvane)
install(FILES ${PROJECT_SOURCE_DIR}/licenses/THIRD-PARTY-NOTICES.txt DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvane)
