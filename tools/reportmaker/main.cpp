// Writes the stored battle reports anew. Run it from the project's root.
#include <fstream>

#include "game/battle/report/local_report.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

// One action a line keeps the file's history readable.
std::string withLineBreaks(std::string text) {
    for (const std::string_view start : {R"({"action":1,)", R"({"action":14,)", R"("members":)"}) {
        // After the insertion the match begins at at + 1, so the search resumes one further on;
        // otherwise it would find the same match without end.
        for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 2))
            text.insert(at, "\n");
    }
    return text + '\n';
}

void store(const std::string& path, const Json& report) {
    // The flush brings a write error out before the condition is tested. A missing directory ends
    // in the same fault, since ofstream creates none.
    if (!(std::ofstream(path) << withLineBreaks(report.dump()) << std::flush)) fail("cannot write {}", path);
}

void storeAll() {
    Services services;
    // The transform entry goes with the prologue alone, whose leads carry stored skill ids instead
    // of configured ones.
    store("res/db/local_report/xuzhang_report.json",
          encodeReport(prologueReport()).set("transform", "local_report_trans"));
    store("res/db/local_report/showcase_report.json", encodeReport(showcaseReport()));
    store("res/db/battleReport_temp.json", encodeReport(offlineReport()));
    for (const auto& [name, report] : chapterReports())
        store("res/db/local_report/" + name + ".json", encodeReport(report));
    for (const auto& [name, report] : theurgyReports()) {
        if (!isReportName(name)) fail("no stored report may be named {}", name);
        store("res/db/local_report/" + name + ".json", encodeReport(report));
    }
    for (const auto& [name, report] : chargeReports())
        store("res/db/local_report/" + name + ".json", encodeReport(report));
}

}  // namespace
}  // namespace cloudstep::reportmaker

int main() {
    // A fault makes the exit code 1. Files stored before it keep their new contents, as nothing is
    // rolled back.
    return cloudstep::contain("make_reports", cloudstep::reportmaker::storeAll) ? 0 : 1;
}
