# Makes the Debian package of the build tree in a scratch folder and checks the fields a user's
# apt reads: besides the libraries dpkg-shlibdeps finds (Qt Charts among them, from the plot's
# module), it depends on the fonts the windows are drawn in and SQLite's driver, recommends
# Qt's Russian texts and PostgreSQL's driver, and its description names both scales; and that
# each shared library in it names the C library.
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
  "Description=^APACHE III, MOD and SOFA .*Multiple Organ Dysfunction \\(MOD\\).*Sequential Organ Failure Assessment \\(SOFA\\)"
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

# Every shared library in the package names the C library among those it needs, as Debian asks
# of every library (lintian: library-not-linked-against-libc), whatever the build's flags.
set(root "${OUT_DIR}/root")
execute_process(COMMAND dpkg-deb --extract "${deb}" "${root}" RESULT_VARIABLE result)
file(GLOB_RECURSE libraries "${root}/*.so" "${root}/*.so.*")
if(NOT result EQUAL 0 OR NOT libraries)
  message(SEND_ERROR "no shared library found in the package (${result})")
endif()
foreach(library IN LISTS libraries)
  execute_process(COMMAND readelf --dynamic "${library}" OUTPUT_VARIABLE dynamic
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[libc\\.so\\.[0-9]+\\]")
    file(RELATIVE_PATH shown "${root}" "${library}")
    message(SEND_ERROR "${shown} does not name the C library among those it needs:\n${dynamic}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT_DIR}")
