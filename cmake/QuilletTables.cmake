# quillet_convert_table(SOURCE <table.json> OUTPUT <name.txt.strings.bin>)
#
# Adds a build step that makes OUTPUT from SOURCE with the freshly built quillet-tool, so the
# tables that ship are written by the one writer that everything else uses. OUTPUT is written in
# the format of its ending; a relative SOURCE is taken from the current source folder, a relative
# OUTPUT from the current build folder. The step runs when a target needs OUTPUT: list it among a
# target's sources, or in the DEPENDS of an add_custom_target.
function(quillet_convert_table)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "SOURCE;OUTPUT" "")
    if(NOT ARG_SOURCE OR NOT ARG_OUTPUT OR ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "usage: quillet_convert_table(SOURCE <file> OUTPUT <file>)")
    endif()
    cmake_path(ABSOLUTE_PATH ARG_SOURCE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE source)
    cmake_path(ABSOLUTE_PATH ARG_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
               OUTPUT_VARIABLE output)
    cmake_path(GET output PARENT_PATH outputFolder)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${outputFolder}"
        COMMAND quillet-tool convert "${source}" "${output}"
        DEPENDS "${source}" quillet-tool
        COMMENT "Making ${ARG_OUTPUT} from ${ARG_SOURCE}"
        VERBATIM)
endfunction()
