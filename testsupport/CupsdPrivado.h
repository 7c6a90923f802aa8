#pragma once
// Test support: a private CUPS scheduler started by the test, with queues
// whose devices the test reads.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

// A private scheduler: its own folders, a Unix socket only, raw queues
// whose device is a socat TCP sink on the loopback.
class TCupsdPrivado {
 public:
  explicit TCupsdPrivado(const TToolSandbox& ABox) : box_(ABox) {
    const std::string d = box_.Dir().string();
    for (const char* sub : {"spool", "cache", "state", "tmp", "log"}) std::filesystem::create_directories(d + "/" + sub);
    box_.Write("cupsd.conf",
               "Listen " + d + "/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    box_.Write("cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d +
                                      "/cache\nStateDir " + d + "/state\nTempDir " + d + "/tmp\nErrorLog " + d +
                                      "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                                      "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                      "User lp\nGroup lp\n");
    // The scheduler runs its backends as lp: they must reach our folder.
    box_.Must("chgrp -R lp . && chmod -R g+rwX . && chmod o+x " + d);
    Socket = d + "/cups.sock";
    cupsd_ = std::make_unique<TProcesso>(
        std::vector<std::string>{"cupsd", "-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    // The socket file appears before the scheduler answers requests: wait
    // until it says it runs.
    if (!EsperarArquivo(Socket) || !Esperar([&] { return box_.Run(Cliente("lpstat -r")).output.find("is running") != std::string::npos; }))
      throw std::runtime_error("cupsd did not start");
  }
  std::string Socket;
  void Fila(const std::string& ANome, int APortaSink, bool APadrao) {
    box_.Must(Cliente("lpadmin -p " + ANome + " -E -v socket://127.0.0.1:" + std::to_string(APortaSink) +
                      " -m raw 2>/dev/null"));
    if (APadrao) box_.Must(Cliente("lpadmin -d " + ANome));
  }
  std::string Cliente(const std::string& AComando) const { return "CUPS_SERVER='" + Socket + "' " + AComando; }

 private:
  const TToolSandbox& box_;
  std::unique_ptr<TProcesso> cupsd_;
};

inline bool PodeRodarCupsd() { return ::geteuid() == 0 && ::access("/usr/sbin/cupsd", X_OK) == 0; }

}  // namespace vero::testsupport
