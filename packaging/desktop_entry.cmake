# Run by `cmake --install`: writes the desktop entry with the installed host's full path, the
# prefix being the one of this install (--prefix), so that the entry starts the host whether or
# not the prefix's bin folder is on PATH. Given: KEYLOOM_DESKTOP_IN, KEYLOOM_DESKTOP_OUT and
# KEYLOOM_BINDIR (relative to the prefix, or absolute).
if(IS_ABSOLUTE "${KEYLOOM_BINDIR}")
  set(host "${KEYLOOM_BINDIR}/keyloom-host")
else()
  set(host "${CMAKE_INSTALL_PREFIX}/${KEYLOOM_BINDIR}/keyloom-host")
endif()

# A value's own escapes first: a backslash is written doubled.
string(REPLACE "\\" "\\\\" KEYLOOM_DESKTOP_TRY_EXEC "${host}")
# In Exec the path is one quoted argument: inside the quotes ", `, $ and \ take a backslash
# (itself doubled as the value's escape), and a % is written doubled.
set(quoted "${host}")
string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "%" "%%" quoted "${quoted}")
set(KEYLOOM_DESKTOP_EXEC "\"${quoted}\"")
configure_file("${KEYLOOM_DESKTOP_IN}" "${KEYLOOM_DESKTOP_OUT}" @ONLY)
