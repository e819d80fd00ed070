#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs jobs in parallel child processes, at most `jobs` at a time. Each job
// gets its number and returns one line of text, which the parent collects in
// job order. A child that dies leaves an empty line and one message.
class WorkerPool {
public:
    static std::vector<std::string> Run(const std::vector<int>& work, int jobs,
        const std::function<std::string(int)>& job, const std::function<void(int, const std::string&)>& done);
};
