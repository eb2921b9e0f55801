# The short forms of the soak runs. docs/testing.md has the long ones.
function(lantern_soak_test name)
    add_test(NAME Soak.${name} COMMAND lantern-soak ${ARGN})
    set_tests_properties(Soak.${name} PROPERTIES LABELS soak)
endfunction()

lantern_soak_test(Player player --levels 8 --levels-a-day 5)
lantern_soak_test(Monkey monkey --inputs 3000)
lantern_soak_test(Kills kills --kills 10)
foreach(hardship full-disk file-size-limit read-only-disk no-sound hanging-backend hostile-files extreme-numbers)
    lantern_soak_test(Hardship.${hardship} hardship ${hardship} --levels 1)
endforeach()
# The disk's hardship must make a data folder that is not there yet, as the game does.
set(new_folder "${CMAKE_CURRENT_BINARY_DIR}/soak-new-folder")
add_test(NAME Soak.Hardship.read-only-disk.NewFolder
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --data-dir \"$1/data\" hardship read-only-disk --levels 1"
                 $<TARGET_FILE:lantern-soak> "${new_folder}")
set_tests_properties(Soak.Hardship.read-only-disk.NewFolder PROPERTIES LABELS soak)
