// Keeps LeakSanitizer's reports to what is ours.
#if __has_feature(address_sanitizer)

// These libraries keep tables for the life of the process, in forms that the scan cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A graphics driver that is unloaded would take the pointers to its tables, and its name, with it.
extern "C" int dlclose(void*) { return 0; }

#endif
