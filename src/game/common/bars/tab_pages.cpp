/*
 * Ties a tab bar to pages that are made when first shown and afterwards only hidden and shown
 * again. Pages are added before attach, which captions the bar, greys the tabs of closed systems
 * and shows the first page; later presses arrive in show through the bar's callback.
 */
#include "game/common/bars/tab_pages.h"

#include "game/common/widgets/host_view.h"
#include "game/stores/open/open_model.h"
#include "platform/fault.h"

namespace cloudstep {

TabPages::Page& TabPages::addPage(std::string caption, Maker make) {
    return _pages.emplace_back(Page{std::move(caption), std::move(make)});
}

void TabPages::attach(TabBar& bar, int first) {
    _bar = bar;
    std::vector<std::string> captions;
    for (const Page& entry : _pages) captions.push_back(entry.caption);
    bar.setBtnStr(captions);
    bar.setBtnCB(guard([this](int position) { show(position); }));
    gate();
    model<OpenModel>().EVENT_SYSTEM_OPEN.subscribe(guard([this] { gate(); }));
    // Needs the greying done by gate above. An out-of-range or grey first page falls back to 1.
    if (first < 1 || first > std::ssize(_pages) || bar.tab(first).isGray()) first = 1;
    bar.exitPractice(first);
    show(first);
}

ViewBase* TabPages::page(int position) const {
    return position >= 1 && position <= std::ssize(_pages) ? _pages[position - 1].view.get() : nullptr;
}

// Relies on a removed view reading as empty: show then makes the current page anew, and the others
// follow when next chosen.
void TabPages::rebuild() {
    for (const Page& entry : _pages) hostWindow().removeUnitView(entry.view.get());
    if (_current > 0) show(_current);
}

ViewBase& TabPages::hostWindow() const {
    ViewBase* host = hostViewOf(*this);
    if (!host) fail("{} stands in no window", getName());
    return *host;
}

void TabPages::gate() {
    for (size_t index = 0; index < _pages.size(); ++index) {
        const SystemId system = _pages[index].system;
        if (system) _bar->setBtnGrays(!model<OpenModel>().systemIsOpen(system), static_cast<int>(index) + 1);
    }
}

void TabPages::show(int position) {
    Page& chosen = _pages.at(position - 1);
    // The bar calls back for grey tabs too, so the current page stays and the tip tells why.
    if (_bar->tab(position).isGray()) {
        if (chosen.system) viewMgr().showTip(model<OpenModel>().getNoOpenTip(chosen.system));
        return;
    }
    if (ViewBase* last = page(_current); last && _current != position) last->setVisible(false);
    _current = position;
    if (chosen.view) {
        chosen.view->setVisible(true);
    } else {
        chosen.view = chosen.make(*this);
    }
}

}  // namespace cloudstep
