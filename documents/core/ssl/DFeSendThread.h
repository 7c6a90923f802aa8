#pragma once
// One HTTP exchange of the facade on a thread of its own, so that the
// caller can give up after its time-out. The thread works on its own HTTP
// back-end of the facade's class; it holds the facade's HTTP section only
// while that back-end reads the facade's settings, so an abandoned exchange
// blocks nobody. Abandoned, it frees itself when its exchange ends.

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace vero::documents {

class TDFeSSL;
class TDFeSSLHttpClass;

class TDFeSendThread {
 public:
  // Starts at once. The back-end is a new one of AModelo's class.
  TDFeSendThread(TDFeSSL* AOwner, const TDFeSSLHttpClass& AModelo, std::shared_ptr<std::mutex> ASecaoHTTP,
                 const std::string& AConteudoXML, const std::string& AURL, const std::string& ASoapAction,
                 const std::string& AMimeType);
  ~TDFeSendThread();
  TDFeSendThread(const TDFeSendThread&) = delete;
  TDFeSendThread& operator=(const TDFeSendThread&) = delete;

  // Ended, or an answer or an error is there.
  bool Concluido() const;
  std::string Resposta() const;
  std::string Erro() const;
  // No exchange running.
  bool EmEspera() const;
  // Stops a running exchange and leaves the thread to end by itself.
  void Abortar();

 private:
  struct TEstado;
  static void Executar(const std::shared_ptr<TEstado>& AEstado);

  std::shared_ptr<TEstado> fEstado;
  std::thread fThread;
};

}  // namespace vero::documents
