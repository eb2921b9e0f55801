target_link_libraries(lantern_app PUBLIC CLI11::CLI11)

add_executable(lantern-tiles app/main.cpp)
lantern_link_floors(lantern-tiles app)
add_dependencies(lantern-tiles content)
