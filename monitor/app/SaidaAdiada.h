#pragma once
// What the command channel holds back while the server runs a batch of
// queued commands: their log lines and their TCP answers. They go at the
// end of the batch, the lines in one write and then the answers, so every
// line is in the file before any of those answers leaves and a crash loses
// nothing already answered. A batch that takes long (a command that waits
// on a device or a server) does not keep what it holds: a watch thread
// lets it go once it has waited `espera`, so the lines of a running
// command show in the file and the answers before it reach their clients.
//
// Thread-safe; the answers' sockets must stay open until Descarregar (the
// server's events of a batch are done only after it).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vero::foundation {
class TArquivoAnexavel;
class TTCPBlockSocket;
}  // namespace vero::foundation

namespace vero::monitor {

class TSaidaAdiada {
 public:
  TSaidaAdiada(vero::foundation::TArquivoAnexavel& log, std::chrono::microseconds espera);
  // Stops the watch; what is still held goes to the file, no answer is sent.
  ~TSaidaAdiada();
  TSaidaAdiada(const TSaidaAdiada&) = delete;
  TSaidaAdiada& operator=(const TSaidaAdiada&) = delete;

  // How a held answer leaves (maisAFrente: more of them follow at once);
  // without one, by the socket.
  using TEnviar = std::function<void(vero::foundation::TTCPBlockSocket* socket, std::string texto, bool maisAFrente)>;
  void SetEnviar(TEnviar enviar);

  // The log's errors come out here (Adiar looks at the file when nothing is
  // held yet).
  void AdiarLinha(const std::string& arquivo, const std::string& linha);
  void AdiarResposta(vero::foundation::TTCPBlockSocket* socket, std::string texto);
  // A line written at once, after those held; the answers held go then.
  void AnexarLinha(const std::string& arquivo, const std::string& linha);
  // Writes the lines held, then sends the answers held (also when the
  // write failed); the first failure of the log since the last call, its
  // own or the watch's, is raised after the answers went.
  void Descarregar();
  // Only the lines (before someone reads or rewrites the file).
  void DescarregarLinhas();
  void FecharLog();

 private:
  void Vigiar();
  // With the lock held.
  void Marcar();
  void Soltar(std::exception_ptr& erro);

  vero::foundation::TArquivoAnexavel& log_;
  const std::chrono::microseconds espera_;
  TEnviar enviar_;
  // What is held, and the log.
  std::mutex mutex_;
  std::vector<std::pair<vero::foundation::TTCPBlockSocket*, std::string>> respostas_;
  std::exception_ptr erroVigia_;
  // Since when something is held, in steady-clock nanoseconds (0: nothing).
  // Read by the watch without the lock: a watch that took the lock on every
  // turn, and lost the processor holding it, would stall the commands.
  std::atomic<long long> desde_{0};
  // The watch's sleep.
  std::mutex mutexVigia_;
  std::condition_variable cv_;
  std::atomic<bool> dormindo_{false};
  bool parar_ = false;  // under mutexVigia_
  std::thread vigia_;   // last: starts once everything above is set
};

}  // namespace vero::monitor
