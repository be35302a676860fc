// The resources are compiled in by CMake; this unit only gives the library a body.
namespace assets {
int linked() { return 1; }
}
