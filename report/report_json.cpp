// The JSON report: built as an ordered nlohmann::json, then written with every floating-point
// number in its shortest 32-bit text (the library's own output would show a float through its
// double, 59437.6640625, or in a different notation).
#include "report/report_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "report/report_fields.h"
#include "report/text_forms.h"

namespace zem::report {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::size_t kIndent = 2;

// Every floating-point number in the document is a float widened to double, so narrowing it
// again is exact.
Json number(float value) {
    if (!std::isfinite(value)) return nullptr;
    return double{value};
}

Json fieldValue(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                return number(v);
            } else {
                return v;
            }
        },
        value);
}

Json loadParts(const calc::LoadParts& load) {
    Json parts = Json::array();
    for (const calc::LoadPart& p : load.parts) {
        Json part = Json::object();
        part["part"] = p.key;
        part["name"] = p.name;
        part["btuPerHour"] = number(static_cast<float>(p.btuPerHour));
        part["wholeBtuPerHour"] = p.wholeBtuPerHour ? Json(*p.wholeBtuPerHour) : Json(nullptr);
        part["sharePercent"] =
            p.sharePercent ? number(static_cast<float>(*p.sharePercent)) : Json(nullptr);
        parts.push_back(std::move(part));
    }
    Json out = Json::object();
    out["total"] = number(load.total);
    out["wholeTotal"] = load.wholeTotal ? Json(*load.wholeTotal) : Json(nullptr);
    out["parts"] = std::move(parts);
    return out;
}

Json reportObject(const ReportModel& report) {
    Json object = Json::object();
    for (const ReportField& field : reportFields(report)) {
        Json& place = field.group.empty() ? object : object[std::string(field.group)];
        place[std::string(field.name)] = fieldValue(field.value);
    }
    Json breakdown = Json::object();
    breakdown["allowanceFactor"] = number(report.parts.allowanceFactor);
    breakdown["summerOutsideTemp"] = number(report.parts.summerOutsideTempF);
    breakdown["summerMultiplier"] = number(report.parts.summerMultiplier);
    breakdown["heating"] = loadParts(report.parts.heating);
    breakdown["cooling"] = loadParts(report.parts.cooling);
    object["breakdown"] = std::move(breakdown);
    return object;
}

void newline(std::string& out, std::size_t depth) {
    out.push_back('\n');
    out.append(depth * kIndent, ' ');
}

// Writes a value as nlohmann's dump would, indented, but with floats in their shortest text.
// Texts that are no valid UTF-8 have the bad bytes replaced (U+FFFD).
void write(const Json& value, std::string& out, std::size_t depth) {
    if (value.is_number_float()) {
        out += shortestText(static_cast<float>(value.get<double>()));
    } else if (value.is_object() && !value.empty()) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out.push_back(',');
            first = false;
            newline(out, depth + 1);
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ": ";
            write(member, out, depth + 1);
        }
        newline(out, depth);
        out.push_back('}');
    } else if (value.is_array() && !value.empty()) {
        out.push_back('[');
        bool first = true;
        for (const Json& element : value) {
            if (!first) out.push_back(',');
            first = false;
            newline(out, depth + 1);
            write(element, out, depth + 1);
        }
        newline(out, depth);
        out.push_back(']');
    } else {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

std::string jsonReport(std::span<const ReportModel> reports) {
    Json all = Json::array();
    for (const ReportModel& report : reports) all.push_back(reportObject(report));
    std::string out;
    write(all, out, 0);
    out.push_back('\n');
    return out;
}

}  // namespace zem::report
