# Writes the desktop entry for the prefix being installed to, and installs it.

set(program "${CMAKE_INSTALL_PREFIX}/bin/readydeck")
# Exec takes it in double quotes, inside which \ " ` and $ are escaped; a value's backslashes are then doubled.
string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")
configure_file(${desktop_entry_template} ${desktop_entry} @ONLY)
file(INSTALL ${desktop_entry} DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
