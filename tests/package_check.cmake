# Makes the Debian package of the build tree in a scratch folder and checks the fields a user's
# apt reads: besides the libraries dpkg-shlibdeps finds (Qt Charts among them, from the plot's
# module), it depends on the fonts the windows are drawn in and SQLite's driver, recommends
# Qt's Russian texts and PostgreSQL's driver, and its description names both scales.
# cmake -DBUILD_DIR=... -DOUT_DIR=... -P package_check.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result} ${out}")
endif()
file(GLOB deb "${OUT_DIR}/triagon_*.deb")
if(NOT deb)
  message(FATAL_ERROR "no package made: ${out}")
endif()

# field=regex its value must match
set(cases
  "Depends=(^|, )fonts-liberation2(,|$)"
  "Depends=(^|, )libqt6widgets6( |,|$)"
  "Depends=(^|, )libqt6sql6-sqlite(,|$)"
  "Depends=(^|, )libqt6charts6( |,|$)"
  "Recommends=(^|, )qt6-translations-l10n(,|$)"
  "Recommends=(^|, )libqt6sql6-psql(,|$)"
  "Description=^APACHE III and MOD .*Multiple Organ Dysfunction \\(MOD\\)"
)
foreach(case IN LISTS cases)
  string(FIND "${case}" "=" at)
  string(SUBSTRING "${case}" 0 ${at} field)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${case}" ${at} -1 regex)
  execute_process(COMMAND dpkg-deb --field "${deb}" ${field} OUTPUT_VARIABLE value
                  RESULT_VARIABLE result)
  string(REPLACE "\n" " " value "${value}")
  string(REGEX REPLACE " +" " " value "${value}")
  string(STRIP "${value}" value)
  if(NOT result EQUAL 0 OR NOT value MATCHES "${regex}")
    message(SEND_ERROR "${field}: '${value}' does not match '${regex}'")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT_DIR}")
