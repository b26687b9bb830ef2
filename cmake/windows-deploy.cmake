# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows program needs beside it to run from any folder: Qt's DLLs
# and plugins (found by Qt in the program's own folder) and the compiler's
# runtime DLLs. `cmake --install` puts them next to sorvane.exe.

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg RUNTIME DESTINATION .)
foreach(plugin_dir IN ITEMS
    "platforms:QWindowsIntegrationPlugin"
    "styles:QWindowsVistaStylePlugin"
    "imageformats:QICOPlugin;QJpegPlugin;QGifPlugin;QSvgPlugin"
    "iconengines:QSvgIconPlugin")
  string(REPLACE ":" ";" parts "${plugin_dir}")
  list(POP_FRONT parts folder)
  foreach(plugin IN LISTS parts)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${plugin} LIBRARY DESTINATION ${folder} RUNTIME DESTINATION ${folder})
  endforeach()
endforeach()

foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "The compiler's runtime ${dll} was not found")
  endif()
  install(FILES ${dll_path} DESTINATION .)
endforeach()

# The licence, the changelog and the third-party notices with their licence texts.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/debian/changelog DESTINATION . RENAME CHANGELOG.txt)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/licenses/ DESTINATION licenses)
