# The Windows release: the cross build's install and its ZIP (cpack) each give one folder
# with keyloom.p and INSTALL.txt and nothing else; keyloom.p is the DLL that the wine tests
# load, and it exports its descriptor only.
#
#   cmake -DBUILD_DIR=… -DMODULE=… -DCPACK=… -DOBJDUMP=… -DWORK=… -P check_release.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# check_folder DIR: DIR holds exactly the release's two files, keyloom.p the build's DLL.
function(check_folder dir what)
  file(GLOB_RECURSE held RELATIVE ${dir} ${dir}/*)
  list(SORT held)
  if(NOT held STREQUAL "INSTALL.txt;keyloom.p")
    message(FATAL_ERROR "${what} holds \"${held}\", not INSTALL.txt and keyloom.p alone")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/keyloom.p ${MODULE}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${what}: keyloom.p is not the DLL the tests load (${MODULE})")
  endif()
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/installed)
check_folder(${WORK}/installed "the install")

run("cpack" ${CPACK} -G ZIP --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/package)
file(GLOB zips ${WORK}/package/*.zip)
list(LENGTH zips zip_count)
if(NOT zip_count EQUAL 1)
  message(FATAL_ERROR "cpack made \"${zips}\", not one ZIP")
endif()
run("unpacking ${zips}" ${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${zips})
file(GLOB folders ${WORK}/unpacked/*)
list(LENGTH folders folder_count)
if(NOT folder_count EQUAL 1 OR NOT IS_DIRECTORY ${folders})
  message(FATAL_ERROR "the ZIP holds \"${folders}\", not one folder")
endif()
check_folder(${folders} "the ZIP's folder")

# The export table's names: the lines after "[Ordinal/Name Pointer] Table", up to a blank one.
run("objdump" ${OBJDUMP} -p ${folders}/keyloom.p)
string(FIND "${output}" "[Ordinal/Name Pointer] Table" at)
if(at EQUAL -1)
  message(FATAL_ERROR "keyloom.p has no export names")
endif()
string(SUBSTRING "${output}" ${at} -1 table)
string(REGEX MATCH "Table\n([^\n]+\n)+" table "${table}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" names "${table}")
if(NOT names MATCHES "^\\[ *0\\] _mod_descrip$")
  message(FATAL_ERROR "keyloom.p exports \"${names}\", not _mod_descrip alone")
endif()

file(READ ${folders}/INSTALL.txt install_text)
# What a user must know before the first run: the Layout it is for, the envelope handler
# plug-in it needs, that it reads the scene as saved, and where plugdir.ref may need rights.
foreach(needed "plugdir.ref" "Keyloom.env" "EnvelopeHandler" "Original Scene File" "32-bit"
               "tweenbox.p" "save the scene in Layout first" "administrator")
  string(FIND "${install_text}" "${needed}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "INSTALL.txt does not say \"${needed}\"")
  endif()
endforeach()
# Its lines end in CR LF, as a Windows text file's do: every LF byte follows a CR.
file(READ ${folders}/INSTALL.txt install_hex HEX)
string(REGEX REPLACE "(..)" "\\1 " install_bytes "${install_hex}")
string(REGEX MATCHALL "0a " breaks "${install_bytes}")
string(REGEX MATCHALL "0d 0a " crlf_breaks "${install_bytes}")
list(LENGTH breaks break_count)
list(LENGTH crlf_breaks crlf_count)
if(break_count EQUAL 0 OR NOT crlf_count EQUAL break_count)
  message(FATAL_ERROR "INSTALL.txt has ${break_count} line breaks, ${crlf_count} of them CR LF")
endif()
