# Designated initialisers may leave members at their defaults, hence the one warning switched off.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${SOLITAIRE_CHECKS})

if(SOLITAIRE_SANITIZERS)
    add_compile_options(-fsanitize=${SOLITAIRE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SOLITAIRE_SANITIZERS})
endif()
