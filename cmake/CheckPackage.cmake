# cmake -DCPACK=... -DLINTIAN=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -DVERSION=x.y -P CheckPackage.cmake
# Packs the build into OUT, checks what the .deb carries, and holds it to lintian: any error fails, and so
# does any warning not kept on purpose below.
cmake_minimum_required(VERSION 3.25)

# Warnings kept on purpose, each tag with its reason beside it; none today.
set(kept_warnings)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(rc)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB deb ${OUT}/*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${deb}")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(path usr/games/vorttula usr/share/doc/vorttula/copyright usr/share/doc/vorttula/changelog.gz
             usr/share/man/man6/vorttula.6.gz usr/share/applications/vorttula.desktop
             usr/share/icons/hicolor/16x16/apps/vorttula.png usr/share/icons/hicolor/24x24/apps/vorttula.png
             usr/share/icons/hicolor/32x32/apps/vorttula.png)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the package lacks /${path}")
  endif()
endforeach()

# The changelog's latest entry and the manual page's header name the version being packed.
set(root ${OUT}/root)
execute_process(COMMAND dpkg-deb --extract ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -dc ${root}/usr/share/doc/vorttula/changelog.gz OUTPUT_VARIABLE changelog
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -dc ${root}/usr/share/man/man6/vorttula.6.gz OUTPUT_VARIABLE manual
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "." "\\." version "${VERSION}")
if(NOT changelog MATCHES "^vorttula \\(${version}\\) ")
  message(SEND_ERROR "the changelog's latest entry is not for ${VERSION}")
endif()
if(NOT manual MATCHES "^\\.TH VORTTULA 6 [^\n]* \"Vorttula ${version}\"")
  message(SEND_ERROR "the manual page's header does not name version ${VERSION}")
endif()
# The manual page is the package's whole documentation: it describes the Learn menu, the keys and the CSV
# itself, and sends the reader to no file the package leaves out.
foreach(needed "Learn, Coach" "Shift+Left" "pairs_out_of_order" "--deal" "--export-csv")
  string(REPLACE "-" "\\-" escaped "${needed}")
  string(FIND "${manual}" "${escaped}" at)
  if(at EQUAL -1)
    string(FIND "${manual}" "${needed}" at)
  endif()
  if(at EQUAL -1)
    message(SEND_ERROR "the manual page does not describe ${needed}")
  endif()
endforeach()
if(manual MATCHES "README")
  message(SEND_ERROR "the manual page refers to the README, which the package does not carry")
endif()

# Status 1 is lintian's own failure, 2 a finding named by --fail-on.
execute_process(COMMAND ${LINTIAN} --fail-on error ${deb}
                RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(rc EQUAL 1)
  message(FATAL_ERROR "lintian itself failed (status ${rc})")
endif()
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" findings "${report}")
foreach(line ${findings})
  string(STRIP "${line}" line)
  string(REGEX MATCH "^([EW]): [^:]+: ([^ ]+)" _ "${line}")
  set(kind ${CMAKE_MATCH_1})
  set(tag ${CMAKE_MATCH_2})
  if(kind STREQUAL "E" OR NOT tag IN_LIST kept_warnings)
    message(SEND_ERROR "lintian: ${line}")
  endif()
endforeach()
if(rc EQUAL 2)
  message(SEND_ERROR "lintian reports errors")
endif()
