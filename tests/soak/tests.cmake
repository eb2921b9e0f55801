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
