// startup-probe PROGRAM [ARGS...]: starts PROGRAM on the X display and prints, on one line,
// the milliseconds from the start to its first top-level window being mapped, and its peak
// resident memory in KiB (VmHWM) once that window shows its first paint. Then ends it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

double nowMs()
{
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

long peakKib(pid_t pid)
{
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

unsigned long centrePixel(Display* display, Window window, int width, int height)
{
  XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XImage* image = XGetImage(display, window, width / 2, height / 2, 1, 1, AllPlanes, ZPixmap);
  XSetErrorHandler(previous);
  if (!image) return ~0ul;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup-probe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup-probe: no X display\n");
    return 2;
  }
  // Maps of the root's children are the top-level windows; none is missed, since the
  // selection is in place before the program starts.
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double started = nowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1;
  Window window = 0;
  while (mapped < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) {
      mapped = nowMs();
      window = event.xmap.window;
    }
  }

  // The first paint has arrived once the centre of the window no longer shows what the
  // server put there at the map; a window that never changes it is measured after 2 s.
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const unsigned long blank = centrePixel(display, window, attributes.width, attributes.height);
  for (int waited = 0; waited < 2000; ++waited) {
    if (centrePixel(display, window, attributes.width, attributes.height) != blank) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const long peak = peakKib(pid);

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.2f %ld\n", mapped - started, peak);
  return peak < 0 ? 1 : 0;
}
