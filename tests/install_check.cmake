# Installs the build into a fresh prefix and checks the freedesktop layout:
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE failed
                OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected
    bin/Zorvak2Editor
    share/applications/zorvak2-save-editor.desktop
    share/mime/packages/zorvak2-save-editor.xml
    share/icons/hicolor/48x48/apps/zorvak2-save-editor.png)
foreach(type gm1 gx1 gmc gxc)
  list(APPEND expected share/icons/hicolor/48x48/mimetypes/application-x-zorvak2-${type}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/zorvak2-save-editor.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=Zorvak2Editor %f")
  message(FATAL_ERROR "the desktop entry starts ${exec}")
endif()
file(REMOVE_RECURSE ${PREFIX})
