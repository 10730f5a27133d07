# The programs look for share/solitaire beside their bin. In the build tree its assets are a link to the sources, so
# that a changed picture or timing needs no rebuild.
set(shared_folder ${PROJECT_BINARY_DIR}/share/solitaire)

foreach(face Inter-Regular Inter-SemiBold)
    find_file(${face}_FILE ${face}.otf PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/inter inter OTF REQUIRED)
    file(COPY ${${face}_FILE} DESTINATION ${shared_folder}/fonts)
endforeach()

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${shared_folder}/assets SYMBOLIC)
