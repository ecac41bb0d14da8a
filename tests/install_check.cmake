# Installs the build tree into a scratch prefix and checks what a desktop needs is there: the
# program, the plot's module where the program looks for it, the desktop entry, the AppStream
# metadata and the icon under one application id, the icon in every size of the hicolor theme,
# the manual page.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DBINDIR=... -DMODULE=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
# MODULE: the plot's module's path from the program's folder, BINDIR.
set(expected ${BINDIR}/triagon ${BINDIR}/${MODULE} share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man1/triagon.1.gz
             share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# Each icon is the size its folder says.
file(GLOB icons "${PREFIX}/share/icons/hicolor/*x*/apps/*.png")
foreach(icon IN LISTS icons)
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  math(EXPR width "0x${width}")
  if(NOT icon MATCHES "/${width}x${width}/")
    message(FATAL_ERROR "${icon} is ${width} pixels wide")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "desktop entry names icon '${icon_line}', not ${APP_ID}")
endif()
execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/${APP_ID}.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop entry not valid: ${result} ${out}")
endif()
# The metadata names the same id and launches the same desktop entry.
execute_process(COMMAND appstreamcli validate --no-net
                        "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "AppStream metadata not valid: ${out}")
endif()
file(READ "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>" OR
   NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  message(FATAL_ERROR "AppStream metadata does not name ${APP_ID}")
endif()
execute_process(COMMAND man --warnings -l "${PREFIX}/share/man/man1/triagon.1.gz"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "manual page: ${result} ${out}")
endif()
# What the installed texts say of the program: both scales, the new patient, the report and
# what is written.
set(ENV{MANWIDTH} 1000)
execute_process(COMMAND man -l "${PREFIX}/share/man/man1/triagon.1.gz" OUTPUT_VARIABLE manual
                ERROR_QUIET)
file(READ "${PREFIX}/share/applications/${APP_ID}.desktop" desktop)
string(REGEX REPLACE "[ \n]+" " " manual "${manual}")
string(REGEX REPLACE "[ \n]+" " " metainfo "${metainfo}")
# text | regex | whether it must match
set(claims
  "manual|MOD the Multiple Organ Dysfunction score|1"
  "manual|Новый пациент \\(Ctrl\\+N\\)|1"
  "manual|report of the patient on the clipboard|1"
  "manual|Сохранить оценку... \\(Ctrl\\+S\\)|1"
  "manual|Пациенты... \\(Ctrl\\+O\\)|1"
  "manual|writes the store of assessments|1"
  "manual|saves no patient|0"
  "manual|Ctrl\\+1, Ctrl\\+2, Ctrl\\+3 Show the APACHE III, the MOD or the SOFA form|1"
  "manual|writes no files|0"
  "manual|new start of the program|0"
  "desktop|\nComment=APACHE III, MOD and SOFA [^\n]+\n|1"
  "desktop|\nComment\\[ru\\]=[^\n]+Apache III, MOD и SOFA\n|1"
  "metainfo|<summary>APACHE III, MOD and SOFA |1"
  "metainfo|Multiple Organ Dysfunction \\(MOD\\) score|1"
)
foreach(claim IN LISTS claims)
  string(REPLACE "|" ";" fields "${claim}")
  list(GET fields 0 text)
  list(GET fields 1 regex)
  list(GET fields 2 wanted)
  if(${text} MATCHES "${regex}")
    set(found 1)
  else()
    set(found 0)
  endif()
  if(NOT found EQUAL wanted)
    message(SEND_ERROR "${text}: '${regex}' found ${found}, wanted ${wanted}")
  endif()
endforeach()
message(STATUS "installed layout complete")
