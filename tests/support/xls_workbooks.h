// The .xls workbooks the tests open, written when the tests run by
// tests/platform/xls/make_workbooks.py (python3 with xlwt), so that no binary file is kept in the
// repository.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace kvtest {

// Writes the workbooks into `folder`; false when no interpreter with xlwt is found or the script
// fails. The first interpreter that has xlwt is used: $KV_PYTHON, then python3 on the PATH, then
// the system's own (a per-user python3 first on the PATH may lack the system's modules).
inline bool WriteTestWorkbooks(const std::string &folder) {
    const std::string script = std::string(KV_SOURCE_DIR) + "/tests/platform/xls/make_workbooks.py";
    std::vector<std::string> pythons;
    if (const char *p = std::getenv("KV_PYTHON"))
        pythons.push_back(p);
    pythons.push_back("python3");
    pythons.push_back("/usr/bin/python3");
    for (const auto &py : pythons) {
        if (std::system((py + " -c 'import xlwt' >/dev/null 2>&1").c_str()) != 0)
            continue;
        if (std::system((py + " '" + script + "' '" + folder + "'").c_str()) == 0)
            return true;
    }
    return false;
}

} // namespace kvtest
