# tiluka_layer(<name> FOLDERS <folder>... [ABOVE <target>...] [USES <library>...])
#
# One layer of the client: a library made of the folders' sources. It may include the layers that it stands ABOVE;
# the libraries that it USES stay its own business.
function(tiluka_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE;USES")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ABOVE} PRIVATE ${layer_USES})
endfunction()
