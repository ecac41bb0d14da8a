# Runs the program with command lines that must be answered without a display, and one start
# to first paint with Qt's own platform option; checks exit status and output.
# cmake -DPROGRAM=... -DVERSION=... -P command_line_check.cmake
cmake_policy(SET CMP0007 NEW)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{XDG_SESSION_TYPE})

# name | arguments (;-separated) | exit status | standard output | standard error (regexes)
# | DISPLAY for the case (none when left out)
set(one_line "^triagon: [^\n]+\n$")
set(cases
  "help|--help|0|^Usage: [^\n]+ \\[options\\]\nTriagon: the APACHE III, MOD [^\n]+\n.*-h, --help.*-v, --version|^$"
  "short help|-h|0|--version|^$"
  "version|--version|0|^Triagon ${VERSION}\n$|^$"
  "short version|-v|0|^Triagon ${VERSION}\n$|^$"
  "unknown option|--frobnicate|2|^$|^triagon: Unknown option 'frobnicate'.\n$"
  "unknown short option|-x|2|^$|${one_line}"
  "Qt option without its value|-platform|2|^$|${one_line}"
  "stray argument|patient.txt|2|^$|^triagon: unexpected argument 'patient.txt'\n$"
  "database with a password|--database postgresql://nurse:secret@ward/triagon|2|^$|^triagon: --database: [^\n]+\n$"
  "database without its value|--database|2|^$|${one_line}"
  "forgotten --database with a password|postgresql://nurse:secret@ward/triagon|2|^$|^triagon: unexpected argument 'postgresql://nurse:\\*\\*\\*@ward/triagon'\n$"
  "forgotten --database, an encoded colon|postgresql://nurse%3Asecret@ward/triagon|2|^$|^triagon: unexpected argument 'postgresql://nurse%3A\\*\\*\\*@ward/triagon'\n$"
  "mistyped server scheme|--lang en --database postgresq://ward-db/triagon|2|^$|^triagon: --database: this looks like a server address, not a file name[^\n]+\n$"
  "server scheme with one slash|--database postgresql:/ward-db/triagon|2|^$|${one_line}"
  "libpq key=value text|--database host=ward-db|2|^$|${one_line}"
  "empty database|--database=|2|^$|^triagon: --database: [^\n]+\n$"
  "database given twice, a password in the first|--database postgresql://nurse%3Asecret@ward/t --database ./b.sqlite|2|^$|^triagon: --database: [^\n]+\n$"
  "database refused in English|--lang en --database postgresql://nurse:secret@ward/triagon|2|^$|^triagon: --database: do not put the password in the connection string: libpq takes it from ~/.pgpass or PGPASSWORD\n$"
  "unknown language|--lang de|2|^$|^triagon: --lang: 'de' is not a language of the program \\(ru, en\\)\n$"
  "language without its value|--lang|2|^$|${one_line}"
  "no display||1|^$|^Triagon needs a graphical display[^\n]+\n$"
  "display that does not answer||1|^$|^Triagon could not open the display \":32767\"[^\n]+\n$|:32767"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 arguments)
  list(GET fields 2 status)
  list(GET fields 3 out_regex)
  list(GET fields 4 err_regex)
  list(LENGTH fields length)
  if(length GREATER 5)
    list(GET fields 5 display)
    set(ENV{DISPLAY} "${display}")
  else()
    unset(ENV{DISPLAY})
  endif()
  string(REPLACE " " ";" arguments "${arguments}")
  execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result STREQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    message(SEND_ERROR "${name}: status ${result} (want ${status})\nout: ${out}\nerr: ${err}")
  endif()
endforeach()
unset(ENV{DISPLAY})

# Qt's own options still reach Qt: a whole start offscreen, ended at the first paint.
set(ENV{TRIAGON_QUIT_AT_FIRST_PAINT} 1)
foreach(language IN ITEMS "" "--lang;en" "--lang;RU")
  execute_process(COMMAND "${PROGRAM}" -platform offscreen ${language} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT out MATCHES "^[0-9]+\n$")
    message(SEND_ERROR "start to first paint ${language}: status ${result}\nout: ${out}\nerr: ${err}")
  endif()
endforeach()
