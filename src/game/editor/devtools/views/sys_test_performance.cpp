// A developer's stress test that shows many character models at once.
#include "game/base/windows/devtools_windows.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/components/spine_cache.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The notice in describe() names the number 20 in its text, so a change in the length of this list
// needs a change there too.
constexpr std::array kModels{105101, 110101, 120101, 200201, 200401, 200501, 200601, 200701, 200801, 201101,
                             201401, 201501, 201601, 201701, 201801, 202001, 202101, 202301, 202401, 202501};

// Times the creation of all the models in two ways: directly, or after each model's file has been
// preloaded. Both ways end in createModels(), so their creation times can be compared.
class SysTestPerformance : public View<> {
    void initEventFunc() override {
        onClick("btnTest1", [this] {
            createModels();
            describe("");
        });
        onClick("btnTest2", [this] {
            preloadModels();
            describe("(带缓存)");
        });
    }

    void createModels() {
        const double start = begin();
        for (const int modelId : kModels) {
            Armature& figure = widget("nodeCenter").add<Armature>(modelId);
            figure.setPosition({rng().between(-200, 200), rng().between(-100, 100)});
            figure.play("stand", true);
            log4ui.info("{},{}", figure.getPositionX(), figure.getPositionY());
        }
        reportTime("创建用时:", start);
    }

    void preloadModels() {
        const double start = begin();
        // The owner is renewed before the counters are reset, so that callbacks guarded for an
        // earlier run do not count toward this one.
        _preloads.renew();
        _answered = _loaded = 0;
        for (const int modelId : kModels) {
            const std::string file = fmt::format("{0}/{1}/{1}.json", Armature::kFolder, modelId);
            Armature::preload(modelId, _preloads.guard([this, start, file] { onPreloaded(file, start); }));
        }
    }

    // Runs once per model, and the last answer reports and goes on to the creation. Failed loads
    // count as answers too, or the run would never end: 20 answers with 18 files ready report
    // "preload:20 loaded:18".
    void onPreloaded(const std::string& file, double start) {
        const bool loaded = spineCache().isReady(file);
        log4ui.info("loaded:{} result:{}", file, loaded);
        _loaded += loaded;
        if (++_answered < kModels.size()) return;
        reportTime("加载用时:", start);
        report(fmt::format("preload:{} loaded:{}", kModels.size(), _loaded));
        // createModels() takes a start time of its own, so the loading time is not part of the
        // creation time.
        createModels();
    }

    // Answers that arrive after the view is gone must not reach it, as the callbacks hold a plain
    // `this`.
    void destroy() override { _preloads.retire(); }

    // The old models are removed before the clock is read, so their removal is not measured.
    double begin() {
        widget("nodeCenter").removeAllChildren();
        return service<Clock>().nowMs();
    }

    void describe(std::string_view kind) {
        text("txtNotice").setString(fmt::format("\t骨骼性能测试{}\n\t1、同时创建20个模型\n\t2、统计用时", kind));
    }

    void reportTime(std::string_view what, double start) {
        // Milliseconds are rounded to whole ones before they become seconds: 1234.6 is shown as
        // 1.235.
        report(fmt::format("{}{}秒", what, numberText(std::round(service<Clock>().nowMs() - start) / 1000)));
    }

    // Lines are appended, so the results of earlier runs stay on screen for comparison.
    void report(const std::string& line) { text("txtResult").setString(text("txtResult").getString() + line + "\n"); }

    Owner _preloads;
    size_t _answered = 0;
    size_t _loaded = 0;
};

}  // namespace

VIEW_CLASS(sys_test_performance, SysTestPerformance, {.desc = "模型性能测试", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
