/*
 * Runs a dialog program as a child process and reads the picked path from its standard output
 * through a pipe. `PickPicture` opens it and then polls once a frame until it ends; a nonzero
 * `_process` marks it as open.
 */
#include "desktop/services/FileChooser.h"

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lantern {
namespace {

using Command = std::vector<const char*>;

/// The first that is installed is used. Each prints the path and exits with 0 when a file is picked.
std::vector<Command> Dialogs() {
    // The null ends the argument list, as `posix_spawnp` requires.
    return {{"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG", nullptr},
            {"kdialog", "--getopenfilename", ".", "image/png image/jpeg image/gif image/bmp", nullptr}};
}

/// 0 when the program cannot be started.
pid_t Spawn(const Command& command, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

}  // namespace

FileChooser::~FileChooser() {
    if (_process == 0) return;
    // Killed first, so that the wait is short, and waited for, so that no zombie is left.
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    close(_output);
}

Task FileChooser::PickPicture(std::function<void(const std::string&)> onPicked) {
    if (_process != 0 || !Open()) co_return;
    do {
        co_await NextFrame();
    } while (!Poll());
    if (_printed.ends_with('\n')) _printed.pop_back();
    if (!_printed.empty()) onPicked(_printed);
}

bool FileChooser::Open() {
    int ends[2];
    // Non-blocking, so that a poll never stalls a frame. Close-on-exec leaves the dialog only the
    // copy on its standard output.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    for (const Command& dialog : Dialogs()) {
        if (_process == 0) _process = Spawn(dialog, ends[1]);
    }
    close(ends[1]);
    _output = ends[0];
    _printed.clear();
    if (_process != 0) return true;
    close(_output);
    Logger::Warning("[FileChooser] Picking a picture needs zenity or kdialog");
    return false;
}

bool FileChooser::Poll() {
    int status = -1;
    // Asked before reading: once the process has ended, the read below gets all it printed. The
    // other way round, a path printed between the two calls would be lost.
    const bool ended = waitpid(_process, &status, WNOHANG) != 0;
    char chunk[4096];
    for (ssize_t count = 0; (count = read(_output, chunk, sizeof chunk)) > 0;) _printed.append(chunk, count);
    if (!ended) return false;
    // A failed wait leaves -1 here and counts as cancelled too.
    if (status != 0) _printed.clear();
    close(_output);
    _process = 0;
    return true;
}

}  // namespace lantern
