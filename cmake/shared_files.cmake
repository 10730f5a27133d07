# The programs find what comes with them from where they are: the install's data folder seen from its programs' folder,
# ../share/solitaire by default. The build tree has the same shape, and there the assets are a link to the sources, so
# that a changed picture or timing needs no rebuild.
foreach(dir BINDIR DATADIR)
    if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
        message(FATAL_ERROR "CMAKE_INSTALL_${dir} must lie within the prefix, for the games find their files from "
            "where they are")
    endif()
endforeach()
set(SOLITAIRE_SHARED_DIR ${CMAKE_INSTALL_DATADIR}/solitaire)
file(RELATIVE_PATH SOLITAIRE_SHARED_FROM_PROGRAMS /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${SOLITAIRE_SHARED_DIR})
cmake_path(ABSOLUTE_PATH SOLITAIRE_SHARED_FROM_PROGRAMS BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
    OUTPUT_VARIABLE shared_folder)

foreach(face Inter-Regular Inter-SemiBold)
    find_file(${face}_FILE ${face}.otf PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/inter inter OTF REQUIRED)
    file(COPY ${${face}_FILE} DESTINATION ${shared_folder}/fonts)
    install(FILES ${${face}_FILE} DESTINATION ${SOLITAIRE_SHARED_DIR}/fonts)
endforeach()

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${shared_folder}/assets SYMBOLIC)
# The sources, not the link, so that an install stands on its own.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SOLITAIRE_SHARED_DIR}/assets)
