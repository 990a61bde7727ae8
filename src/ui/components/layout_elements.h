// The components that layouts can name.
#pragma once

namespace cloudstep {

// Registers <RichText> and <ChatInput>.
void registerComponentElements();

}  // namespace cloudstep
