#if __has_feature(address_sanitizer)

// The graphics driver keeps a few blocks in its globals. If it were unloaded with the window, the leak checker would
// find them unreachable and could not even name their owner.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
