#pragma once
// What every test that starts the program as a child adds to its environment.
#include <QProcessEnvironment>

namespace vxtest {

// The splash of a command-line run closes at once instead of after its usual moment, so the
// many program runs of the suite do not each wait on it.
inline void closeSplashAtOnce(QProcessEnvironment& env)
{
    env.insert(QStringLiteral("VX_SPLASH_MS"), QStringLiteral("0"));
}

} // namespace vxtest
