# Each folder of src/ is one floor and one library. A floor sees only the floors below it.

set(LANTERN_FLOORS engine core services ui ads board events screens desktop app)

# Sets `out` to the C++ sources at and below `folder`.
function(lantern_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Links `target` with `floor` and all below it. Components register themselves by name, so no code refers to most of
# them and the linker has to be told to keep every object file.
function(lantern_link_floors target floor)
    target_link_libraries(${target} PRIVATE lantern_${floor})
    list(TRANSFORM LANTERN_FLOORS PREPEND lantern_ OUTPUT_VARIABLE libraries)
    foreach(library IN LISTS libraries)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()
