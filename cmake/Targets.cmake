# The kinds of target in this project. Headers are included by their path below src/.

add_library(guide_options INTERFACE)
target_compile_options(guide_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                               -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
target_compile_definitions(guide_options INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)
target_include_directories(guide_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(guide_options INTERFACE Qt6::Core)

# Everything that goes into the application package is a dependency of this target.
add_custom_target(guide_package ALL)

# guide_add_library(<name> SOURCES <files> [LINK <targets>]) makes the static library guide_<name>.
function(guide_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(guide_${name} STATIC ${arg_SOURCES})
    target_link_libraries(guide_${name} PUBLIC guide_options ${arg_LINK})
endfunction()

# guide_add_qml_module(<name> URI <uri> SOURCES <files> [QML_FILES <files>] [LINK <targets>]
#                      [DEPENDENCIES <uris>])
# makes a library that is also a QML module. Whoever links guide_<name> can import it.
function(guide_add_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;QML_FILES;LINK;DEPENDENCIES")
    set(target guide_${name})
    guide_add_library(${name} SOURCES ${arg_SOURCES} LINK Qt6::Quick ${arg_LINK})
    # The generated type registration includes our headers by their bare names.
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # The views hold no logic that would gain from being compiled to C++.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    string(REPLACE "." "/" folder ${arg_URI})
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${folder}
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${arg_QML_FILES})

    # Nothing refers to a static plug-in by name, so each program is handed the object that imports it.
    target_link_libraries(${target} INTERFACE ${target}plugin $<TARGET_OBJECTS:${target}plugin_init>)
endfunction()

# guide_add_test(<name> [SCREEN [OWN_SIZES]] SOURCES <files> [LINK <targets>]) makes build/tests/test-<name>.
# A SCREEN test opens real windows, on a display of its own, and runs as <name> on a phone and as <name>-tablet on a
# tablet, unless it gives its windows OWN_SIZES.
function(guide_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SCREEN;OWN_SIZES" "" "SOURCES;LINK")
    set(target test-${name})
    add_executable(${target} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_dependencies(${target} guide_package)
    if(arg_SCREEN)
        target_link_libraries(${target} PRIVATE guide_screen_main ${arg_LINK})
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display $<TARGET_FILE:${target}>)
        set_tests_properties(${name} PROPERTIES LABELS screen ENVIRONMENT GUIDE_TEST_DEVICE=phone)
        if(NOT arg_OWN_SIZES)
            add_test(NAME ${name}-tablet COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display $<TARGET_FILE:${target}>)
            set_tests_properties(${name}-tablet PROPERTIES LABELS screen ENVIRONMENT GUIDE_TEST_DEVICE=tablet
                                                           TIMEOUT 900)
        endif()
    else()
        target_link_libraries(${target} PRIVATE guide_test_main ${arg_LINK})
        add_test(NAME ${name} COMMAND ${target})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
