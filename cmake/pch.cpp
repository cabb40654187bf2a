// An empty function, giving this source file something to define.
void VantorrPrecompiledHeaderAnchor() {}
