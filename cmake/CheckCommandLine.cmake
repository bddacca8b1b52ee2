# cmake -DPROGRAM=... -DVERSION=... -P CheckCommandLine.cmake
# Runs the program with the options that must answer without opening a window.
cmake_minimum_required(VERSION 3.25)
function(expect args status out err)
  execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr
                  TIMEOUT 10)
  if(NOT rc STREQUAL status OR NOT stdout MATCHES "${out}" OR NOT stderr MATCHES "${err}")
    message(SEND_ERROR "vorttula ${args}: status ${rc}, expected ${status}\n"
                       "stdout:\n${stdout}\nexpected to match: ${out}\n"
                       "stderr:\n${stderr}\nexpected to match: ${err}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
expect(--help 0 "^Usage: vorttula \\[OPTION\\]\\.\\.\\.\n.*  --version  .*\n$" "^$")
expect(--version 0 "^vorttula ${version}\n$" "^$")
expect(--bogus 2 "^$" "^vorttula: unknown option '--bogus'; try 'vorttula --help'\n$")
expect("--deal;12ab" 2 "^$"
       "^vorttula: bad deal number '12ab': give a whole number from 0 to 9007199254740991; try 'vorttula --help'\n$")
# The export only reads the records: with none kept yet it writes the header alone and makes no file.
set(ENV{XDG_DATA_HOME} /nonexistent/vorttula-check)
expect("--export-csv;-" 0
       "^started,deal,cards,row,ending,comparisons,wasted,placements,swaps,pairs_out_of_order,events,kind,strategy,hint,player\r?\n$" "^$")
