#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerix {

// A line of named values, printed as "key value key value …" or as one JSON
// object, so the text and JSON forms never drift apart.
class ReportLine {
public:
    ReportLine& Add(const char* key, int64_t value);
    ReportLine& Add(const char* key, double value, int decimals);
    ReportLine& AddText(const char* key, std::string value);

    // `head` starts the text line and becomes a true flag of the JSON object.
    std::string Text(const char* head = "") const;
    std::string Json(const char* head = "") const;

private:
    struct Field {
        const char* key;
        std::string value;
        bool text;
    };

    static std::string Quoted(const std::string& text);

    std::vector<Field> fields;
};

} // namespace glimmerix
