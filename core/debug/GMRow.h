#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ostrivo {

struct KSDebugDataModel;
struct RemoteConfigDataModel;

// One row of the debug dialog: a section label, or one field of a record bound by reference, so
// an edit reaches the record at once.
struct GMRow {
    enum class Kind { Label, Bool, Int, Float, String };

    Kind kind = Kind::Label;
    std::string name;  // the field's name, or the section's title
    // Bool rows.
    std::function<bool()> GetBool;
    std::function<void(bool)> SetBool;
    // Int, Float and String rows: the value as text, and an edit that sets the field when the
    // text has the field's form (a whole number, a number); false leaves the field unchanged.
    std::function<std::string()> GetText;
    std::function<bool(const std::string&)> SetText;

    // "Debug Config" and the debug settings' fields, then "Remote Config" and the remote
    // configuration's fields, each in declared order. The records must outlive the rows.
    static std::vector<GMRow> For(KSDebugDataModel& debug, RemoteConfigDataModel& remote);
};

}  // namespace ostrivo
