/*
 * Turns repeated measurements into percentiles, prints them beside their targets and reads a
 * process's memory from /proc.
 */
#include "Figures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace lantern {

double Series::Percentile(int percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Rounds the rank up: of 9 values the median is (9 * 50 + 99) / 100 - 1 = index 4. With no
    // values the index wraps round and at() throws.
    return sorted.at((sorted.size() * percent + 99) / 100 - 1);
}

std::string Judged(double figure, double target, int decimals) {
    return fmt::format("{:7.{}f}{}", figure, decimals, figure > target ? '!' : ' ');
}

void PrintFigure(std::string_view what, double figure, double target, std::string_view detail) {
    fmt::print("  {:<52}{} at most {:<5}{}\n", what, Judged(figure, target), target, detail);
}

double Memory(std::string_view field, const std::string& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // Skips the field's colon too; stod then stops at the unit, and kB become MB.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("cannot read the memory of process " + process);
}

}  // namespace lantern
