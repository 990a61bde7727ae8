// The elements that the engine brings along, and the attributes that all elements share.
#pragma once

namespace cloudstep {

class LayoutElement;
class Layouts;
class Widget;

void registerEngineElements(Layouts& layouts);
// Name, look, size, place and the flow of its children. `inRow` says what the parent is.
void applyCommonAttributes(Widget& widget, const LayoutElement& element, bool inRow);

}  // namespace cloudstep
