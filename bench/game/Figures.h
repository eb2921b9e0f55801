#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// One measure, taken many times.
class Series {
public:
    void Add(double value) { _values.push_back(value); }
    /// The least value that `percent` of them do not exceed.
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

/// A figure, marked when it is over its target.
std::string Judged(double figure, double target, int decimals = 1);
void PrintFigure(std::string_view what, double figure, double target, std::string_view detail = {});
/// In MB, from a process's status: "VmRSS" is what it holds now and "VmHWM" its peak.
double Memory(std::string_view field, const std::string& process = "self");

}  // namespace lantern
