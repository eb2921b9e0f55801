#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace lantern {

/// Reads a file whole, as every reader of the disk must: a FIFO, a device, a socket or a folder is refused without
/// waiting on it, and so is a file larger than the caller's limit, before a byte of it is read. A file that grows while
/// it is read is never read past its limit. Any thread may call it.
struct RegularFile {
    /// Why a file was refused; any other failure is the system's own `errno`.
    enum class Refusal {
        NotRegular = 1,
        TooLarge,
    };

    /// Throws `std::system_error` naming the path: a `Refusal`, or what the system said.
    static std::string Read(const std::string& path, std::size_t limit);
    /// Whether `error` is that refusal.
    static bool Is(const std::system_error& error, Refusal refusal);
    /// Whether `error` is any refusal, and not what the system said.
    static bool IsRefusal(const std::system_error& error);
};

std::error_code make_error_code(RegularFile::Refusal refusal);

}  // namespace lantern

template <>
struct std::is_error_code_enum<lantern::RegularFile::Refusal> : std::true_type {};
