/*
 * Runs outside programs in a temporary folder that lives exactly as long as its object.
 */
#include "content/sound/Workshop.h"

#include <fmt/core.h>
#include <glib.h>

namespace lantern::content {

Workshop::Workshop() {
    g_autofree char* folder = g_dir_make_tmp("lantern-sound-XXXXXX", nullptr);
    if (!folder) throw std::runtime_error("cannot make a temporary folder");
    _folder = folder;
}

// The error code overload keeps a failed removal from throwing out of the destructor.
Workshop::~Workshop() {
    std::error_code ignored;
    remove_all(_folder, ignored);
}

std::string Workshop::Run(Command command) const {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which is taken by value because the spawn call wants
    // writable words and a null at the end.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(_folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &complaints, &status, &error)) {
        throw std::runtime_error(error->message);
    }
    // Standard output comes first and standard error after it, so a caller can search both.
    const std::string printed = std::string(output) + complaints;
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command.front(), Trim(printed)));
    return printed;
}

}  // namespace lantern::content
