#pragma once
// What the transport tests share: a socat pseudo-terminal pair, a process
// started in the background and stopped by its id, and reading a trace.
// The pair itself lives in testsupport/, for the fiscal-printer tests too.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/ParPty.h"
#include "testsupport/Processo.h"

namespace vero::devices::testing {

using vero::testsupport::Esperar;
using vero::testsupport::EsperarArquivo;
using vero::testsupport::TProcesso;

using vero::testsupport::TParPty;

}  // namespace vero::devices::testing
