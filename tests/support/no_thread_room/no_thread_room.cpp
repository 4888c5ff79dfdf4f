// Preloaded into the program by the memory tests: a thread that a thread other than the main
// one starts cannot be made, as when its stack finds no room under an address-space limit.
// pthread_create answers EAGAIN and promises nothing about errno: it is left as it was. The
// main thread still starts its workers.
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (syscall(SYS_gettid) != getpid())
        return EAGAIN;
    return real(thread, attr, start, arg);
}
