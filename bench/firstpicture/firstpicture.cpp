// Preloaded into a Qt program (LD_PRELOAD), ends it with status 0 right after the first
// picture a window puts on the screen: the backing store's first flush. A benchmark times the
// whole process, start to first picture, with it. Qt 6's QBackingStore::flush is replaced by
// name and the real one is called first.
#include <dlfcn.h>
#include <unistd.h>

class QRegion;
class QWindow;
class QPoint;

namespace {
constexpr const char* kFlush = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
using Flush = void (*)(void*, const QRegion&, QWindow*, const QPoint&);
}  // namespace

extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void* store,
                                                                      const QRegion& region,
                                                                      QWindow* window,
                                                                      const QPoint& offset) {
  static const auto real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, kFlush));
  if (real) real(store, region, window, offset);
  _exit(real ? 0 : 3);
}
