# Fills in a desktop entry: `entry` becomes `filled`, with @program@ as one quoted argument of its Exec line. Inside the
# quotes a backslash, quote, backquote or dollar sign is escaped, and then the file's own escapes double each backslash.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
configure_file(${entry} ${filled} @ONLY)
