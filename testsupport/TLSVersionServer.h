#pragma once
// Test support: an `openssl s_server` on 127.0.0.1 that speaks one TLS
// version only ("-tls1_2", "-tls1_3"), answering every request with a page
// (-www). Its certificate, made for 127.0.0.1, is its own authority. The
// object waits until the server accepts connections, or throws.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

class TTLSVersionServer {
 public:
  explicit TTLSVersionServer(const std::string& versionOption) : sandbox_("vero-tls") {
    sandbox_.Must(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem"
        " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    const std::string log = sandbox_.Path("server.log");
    // Made before fork: the child of a threaded process must not allocate.
    const std::string dir = sandbox_.Dir().string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      // Output to a file: a pipe nobody drains would stop the server.
      if (chdir(dir.c_str()) != 0) _exit(126);
      const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) _exit(126);
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      execlp("openssl", "openssl", "s_server", versionOption.c_str(), "-accept", "127.0.0.1:0", "-cert", "cert.pem",
             "-key", "key.pem", "-www", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The port the server chose, then a connection it accepts; both within
    // a deadline that a busy machine does not reach.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::regex accept("ACCEPT 127\\.0\\.0\\.1:([0-9]+)");
    while (port_ == 0) {
      std::smatch m;
      std::string text;
      try {
        text = sandbox_.Read("server.log");
      } catch (...) {
      }
      if (std::regex_search(text, m, accept)) port_ = std::stoi(m[1]);
      else Wait(deadline, "did not tell its port: " + text);
    }
    while (!Accepts()) Wait(deadline, "does not accept connections");
  }

  ~TTLSVersionServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TTLSVersionServer(const TTLSVersionServer&) = delete;
  TTLSVersionServer& operator=(const TTLSVersionServer&) = delete;

  int Port() const { return port_; }
  std::string URL() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
  // The authority to trust for this server.
  std::string CAFile() const { return sandbox_.Path("cert.pem"); }

 private:
  void Wait(std::chrono::steady_clock::time_point deadline, const std::string& what) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("openssl s_server ended: " + sandbox_.Read("server.log"));
    }
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("openssl s_server " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  bool Accepts() const {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
  }

  TToolSandbox sandbox_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace vero::testsupport
