# One static QML module of the component library. Every module is registered at version 254.254
# (its types at 254.0) under the resource prefix /qt/qml, compiled ahead of time, and built as
# one unity translation unit per batch, since the compiled QML dominates the build time.
#
#   orvane_add_module(<backing target> URI <uri>
#       [IMPORTS <uri>...]          modules the qmldir imports
#       [DEPENDENCIES <uri>...]     back edges of import cycles, and modules only the tools must see
#       [QML_FILES <file>...]       in the module's file order
#       [SINGLETONS <file>...] [INTERNAL <file>...]
#       [SOURCES <file>...] [RESOURCES <file>...] [LIBRARIES <target>...])
#
# The plug-in target (<backing target>plugin) joins the list that `orvane_plugins` links.
function(orvane_add_module target)
    cmake_parse_arguments(arg "" "URI"
        "IMPORTS;DEPENDENCIES;QML_FILES;SINGLETONS;INTERNAL;SOURCES;RESOURCES;LIBRARIES" ${ARGN})

    # Must precede qt_add_qml_module, which reads them while it writes the qmldir.
    if(arg_SINGLETONS)
        set_source_files_properties(${arg_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    if(arg_INTERNAL)
        set_source_files_properties(${arg_INTERNAL} PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
    endif()

    set(optional_arguments)
    foreach(keyword IMPORTS DEPENDENCIES QML_FILES SOURCES RESOURCES)
        if(arg_${keyword})
            list(APPEND optional_arguments ${keyword} ${arg_${keyword}})
        endif()
    endforeach()

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${ORVANE_QML_IMPORT_PATH}
        ${optional_arguments})
    target_link_libraries(${target} PRIVATE Qt6::Qml Qt6::Quick ${arg_LIBRARIES})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)

    set_property(GLOBAL APPEND PROPERTY ORVANE_PLUGIN_TARGETS ${target}plugin)
endfunction()
