// The shared library's own translation unit: the JNI entry points live in the
// layers it links whole (core and platform), so nothing more is needed here.
