# salvo_layer(<target> <folder>...) makes a library of every source under the folders.
#
# A layer's include path holds links to its own folders and nothing else, so a file can only include from the layers
# that its target links against: an include that points the wrong way does not compile.
function(salvo_layer target)
    set(include_root "${PROJECT_BINARY_DIR}/layers/${target}")
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC "${include_root}")
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})

        string(REGEX REPLACE "^(src|tools|tests)/" "" include_prefix "${folder}")
        get_filename_component(link_parent "${include_root}/${include_prefix}" DIRECTORY)
        file(MAKE_DIRECTORY "${link_parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${include_root}/${include_prefix}" SYMBOLIC)
    endforeach()
endfunction()
