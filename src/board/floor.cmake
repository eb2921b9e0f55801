target_link_libraries(lantern_board PUBLIC lantern_schema glm::glm)
