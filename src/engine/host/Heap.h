#pragma once

namespace lantern {

/// Has the heap grow by huge pages, where the system gives them on request. A program calls it before anything else.
///
/// Without a GPU, textures live on the heap. A new background is some 4,000 ordinary pages, and in a virtual machine
/// touching each for the first time takes ten times as long as loading the picture does.
void PreferHugePages();

}  // namespace lantern
