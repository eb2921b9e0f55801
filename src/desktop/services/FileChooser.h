#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include "engine/motion/Task.h"

namespace lantern {

/// The desktop's dialog for picking a picture. It runs as a process of its own, which is looked at once a frame, so
/// the game goes on behind it; it closes with the game.
class FileChooser : public Lifetime {
public:
    ~FileChooser();

    /// Calls back with the file's path, unless the player cancels. Does nothing while the dialog is open.
    Task PickPicture(std::function<void(const std::string& path)> onPicked);

private:
    bool Open();
    /// Collects what the dialog has printed. Returns whether it has ended, leaving nothing when it was cancelled.
    bool Poll();

    pid_t _process = 0;
    int _output = -1;
    std::string _printed;
};

}  // namespace lantern
