// The developer's buttons on the field: restart, pause, skip and speed.
#pragma once

namespace cloudstep {

class Manager;
class Node;
struct TestButtons;

// The parent must not outlive the manager.
void addTestButtons(Node& parent, Manager& manager, const TestButtons& which);

}  // namespace cloudstep
