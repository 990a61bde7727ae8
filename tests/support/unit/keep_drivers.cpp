// The leak check runs at exit and cannot tell whose memory it sees once the GL driver has been unloaded, so in tests
// no library is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
