// The links between the client and the stand-in, which are real sockets of this process on the loopback. A packet
// on the loopback is carried by the system when it finds the time, which on a busy machine may be after the other side
// has looked; waiting here until it has arrived makes what each side reads at a frame what the other sent before it.
#pragma once

namespace cloudstep {

// Waits, in real time, until what the sockets of this process that meet at the listening `port` have sent one another
// has arrived: each connection made or refused, each byte, each end. With `acknowledged`, also until the side at the
// port has heard that its peers received all that it sent them, which it counts as on its way until then; their
// acknowledgements, which the system may hold back for a while, are asked for at once.
void settleLoopback(int port, bool acknowledged);

}  // namespace cloudstep
