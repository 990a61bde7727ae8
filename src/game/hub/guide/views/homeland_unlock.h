// The main screen's homeland buttons gather and fly into the bottom bar's homeland button.
#pragma once

namespace cloudstep {

class Node;

// `layer` covers the stage. At the end the guide is checked again.
void playHomelandUnlock(Node& layer);

}  // namespace cloudstep
