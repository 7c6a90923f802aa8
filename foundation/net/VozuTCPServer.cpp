#include "foundation/net/VozuTCPServer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>

#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::foundation {

namespace {

constexpr int kInterrompido = 10004;  // a receive cut short by the thread's event
constexpr int kSemDescritores = 10024;
constexpr int kLongoDemais = 10040;
constexpr int kTempoEsgotado = 10060;
constexpr const char* kDesativar = "TVozuTCPServer.Desativar";

// A block from this size on is followed by giving its memory back.
constexpr size_t kBlocoGrande = size_t{1} << 20;

// The process's descriptor limit (what `ulimit -n` set).
long LimiteDescritores() {
  rlimit limite{};
  if (::getrlimit(RLIMIT_NOFILE, &limite) != 0) return 1024;
  if (limite.rlim_cur == RLIM_INFINITY || limite.rlim_cur > (rlim_t{1} << 20)) return 1L << 20;
  return static_cast<long>(limite.rlim_cur);
}

int AbrirReserva() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

// The allocator keeps freed memory for later by default; after a block of
// many megabytes that would hold the process at its peak for good.
void DevolverMemoriaLivre() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace

// ---- TVozuTCPServerThread ----

TVozuTCPServerThread::TVozuTCPServerThread(TVozuTCPServerDaemon* daemon, int handle)
    : fDaemon(daemon),
      fServer(daemon->Server()),
      fRecebimentos{std::make_unique<TVozuTCPServerEvento>(), std::make_unique<TVozuTCPServerEvento>()},
      fHandle(handle),
      fThread([this] { Execute(); }) {}

TVozuTCPServerThread::~TVozuTCPServerThread() {
  if (fThread.joinable()) fThread.join();
}

void TVozuTCPServerThread::Terminate() {
  fTerminated.store(true);
  fEvent.SetEvent();
}

void TVozuTCPServerThread::Evento(TPasso passo, TPasso depois) {
  TVozuTCPServerEvento evento;
  evento.conexao = this;
  evento.passo = passo;
  evento.depois = depois;
  if (!fServer->UsaSynchronize()) {
    (this->*passo)(evento);
    if (depois) (this->*depois)(evento);
  } else {
    fServer->NaVezDoLoop(evento);
  }
  if (evento.erroEnvio != 0) fErro = evento.erroEnvio;
}

void TVozuTCPServerThread::CallOnConecta(TVozuTCPServerEvento&) {
  if (fDaemon) fServer->fThreadList.Add(this);
  if (!fServer->fSemEventos.load() && fServer->OnConecta) {
    fEnviar.clear();
    fServer->OnConecta(fSock.get(), fEnviar);
  }
}

void TVozuTCPServerThread::CallOnRecebeDados(TVozuTCPServerEvento& evento) {
  fEnviar.clear();
  if (!fServer->fSemEventos.load() && fServer->OnRecebeDados) {
    fServer->OnRecebeDados(fSock.get(), evento.recebido, fEnviar);
  }
}

void TVozuTCPServerThread::CallOnDesConecta(TVozuTCPServerEvento&) {
  if (!fDaemon->Terminated()) fServer->fThreadList.Remove(this);
  fServer->DesConecta(fSock.get(), fErro, TTCPBlockSocket::GetErrorDesc(fErro));
}

void TVozuTCPServerThread::EnviarPendente(TVozuTCPServerEvento& evento) {
  if (fEnviar.empty()) return;
  evento.erroEnvio = fSock->SendString(fEnviar);
  // Sent once: a later block without a receive handler must not repeat it.
  fEnviar.clear();
}

void TVozuTCPServerThread::EnviarSeAtiva(TVozuTCPServerEvento& evento) {
  if (!Terminated()) EnviarPendente(evento);
}

void TVozuTCPServerThread::EnviarRespostas() {
  if (!fTemRespostas.load()) return;
  std::vector<std::string> respostas;
  {
    std::lock_guard lock(fRespostasMutex);
    respostas.swap(fRespostas);
    fTemRespostas.store(false);
  }
  if (respostas.empty()) return;
  // Several (a client that sends without waiting) go in one send.
  for (size_t i = 1; i < respostas.size(); ++i) respostas[0] += respostas[i];
  fSock->SendString(respostas[0]);
  std::lock_guard lock(fRespostasMutex);
  fRespostasPendentes -= respostas.size();
}

TVozuTCPServerEvento& TVozuTCPServerThread::MaisAntigo() { return *fRecebimentos[(fProximo + 2 - fEmVoo) % 2]; }

void TVozuTCPServerThread::Recolher() {
  TVozuTCPServerEvento& evento = MaisAntigo();
  --fEmVoo;
  // Its end counted also when it failed: the connection then ends, and
  // this block is done with.
  struct Fim {
    TVozuTCPServerThread& t;
    TVozuTCPServerEvento& e;
    ~Fim() {
      if (e.erroEnvio != 0 && t.fErro == 0) t.fErro = e.erroEnvio;
      if (e.recebido.size() >= kBlocoGrande) {
        // Swapped out: assigning an empty string would keep the buffer.
        std::string().swap(e.recebido);
        t.fSock->ReleaseBuffer();
        DevolverMemoriaLivre();
      }
    }
  } fim{*this, evento};
  fServer->Aguardar(evento);
  fUltimoEnvio = evento.fim;
}

void TVozuTCPServerThread::RecolherProntos() {
  while (fEmVoo > 0 && fServer->Concluido(MaisAntigo())) Recolher();
}

void TVozuTCPServerThread::RecolherTodos() {
  while (fEmVoo > 0) Recolher();
}

void TVozuTCPServerThread::Execute() {
  TVozuTCPServer& server = *fServer;
  try {
    fEnviar.clear();
    fErro = 0;
    fSock = std::make_unique<vero::foundation::TTCPBlockSocket>();
    fSock->SetSocket(fHandle);
    fHandle = TTCPBlockSocket::INVALID_SOCKET;
    fSock->GetSins();
    fSock->Owner = this;
    if (!server.fSemEventos.load() && server.OnSaudacao && fSock->Socket() != TTCPBlockSocket::INVALID_SOCKET) {
      fEnviar.clear();
      server.OnSaudacao(fSock.get(), fEnviar);
      if (!fEnviar.empty()) {
        fErro = fSock->SendString(fEnviar);
        fEnviar.clear();
      }
    }
    Evento(&TVozuTCPServerThread::CallOnConecta, &TVozuTCPServerThread::EnviarPendente);
    fUltimoEnvio = std::chrono::steady_clock::now();
    while (fErro == 0) {
      fEvent.ResetEvent();
      EnviarRespostas();
      // The blocks the main thread has finished with; one that failed ends
      // the connection here.
      RecolherProntos();
      if (fErro != 0) break;
      if (Terminated()) {
        fErro = -1;
      } else if (fSock->Socket() == TTCPBlockSocket::INVALID_SOCKET) {
        fErro = -2;
      } else if (!fDaemon) {
        fErro = -5;
      } else if (!fDaemon->Enabled()) {
        fErro = -3;
      } else if (fDaemon->Terminated()) {
        fErro = -4;
      }
      if (fErro != 0) break;

      // A block that already sits in the buffer is served without waiting
      // for the socket: the client may have sent several in one go.
      const std::string terminador = server.TerminadorBytes();
      if (!fSock->HasBlock(terminador) && !fSock->CanRead(server.WaitInterval(), &fEvent)) {
        const auto ocioso = std::chrono::milliseconds(server.TempoOcioso());
        // Not idle while one of its blocks is being served.
        if (ocioso.count() > 0 && fEmVoo == 0 && !Terminated() &&
            std::chrono::steady_clock::now() - fUltimoEnvio >= ocioso) {
          fErro = kTempoEsgotado;
        }
        continue;
      }
      if (Terminated()) continue;

      std::string bloco = terminador.empty() ? fSock->RecvPacket(server.TimeOut(), &fEvent)
                                             : fSock->RecvTerminated(server.TimeOut(), terminador, &fEvent,
                                                                     server.TamanhoMaximoBloco());
      fErro = fSock->LastError();
      if (fErro == kInterrompido) {
        // Woken by a stop request; what arrived stays buffered and the
        // checks above tell why.
        fErro = 0;
        continue;
      }
      if (fErro != 0) break;

      if (server.fSemEventos.load() || !server.OnRecebeDados || !server.UsaSynchronize()) {
        // fEnviar is this thread's again only once the main thread is done.
        RecolherTodos();
        if (fErro != 0) break;
        TVozuTCPServerEvento evento;
        evento.recebido = std::move(bloco);
        if (server.fSemEventos.load() || !server.OnRecebeDados) {
          EnviarSeAtiva(evento);
        } else {
          CallOnRecebeDados(evento);
          EnviarSeAtiva(evento);
        }
        if (evento.erroEnvio != 0) fErro = evento.erroEnvio;
        fUltimoEnvio = std::chrono::steady_clock::now();
        if (evento.recebido.size() >= kBlocoGrande) {
          std::string().swap(evento.recebido);
          fSock->ReleaseBuffer();
          DevolverMemoriaLivre();
        }
        continue;
      }
      // Handed to the main thread, which answers the client itself. This
      // thread is not woken to be told the block is done (that cost every
      // command a round of wake-ups): it goes back to the socket, and the
      // client's next block, which comes once the answer is out, goes into
      // the second slot behind it; the main thread takes them in order.
      if (fEmVoo == 2) Recolher();
      if (fErro != 0) break;
      TVozuTCPServerEvento& evento = *fRecebimentos[fProximo];
      fProximo = (fProximo + 1) % 2;
      ++fEmVoo;
      evento.conexao = this;
      evento.passo = &TVozuTCPServerThread::CallOnRecebeDados;
      evento.depois = &TVozuTCPServerThread::EnviarSeAtiva;
      evento.recebido = std::move(bloco);
      evento.erroEnvio = 0;
      evento.descartavel = true;
      server.Enfileirar(evento);
    }
  } catch (...) {
    // Ends this connection only; the end below still runs.
  }

  fTerminated.store(true);
  // No block of ours may stay in the main thread's queue once this thread
  // is gone; those behind a failed one are skipped there.
  for (;;) {
    try {
      RecolherTodos();
      break;
    } catch (...) {
    }
  }
  // The answers of those blocks (and of the disconnect event) go before
  // the socket closes.
  try {
    EnviarRespostas();
    if (fDaemon && !fDaemon->Terminated()) Evento(&TVozuTCPServerThread::CallOnDesConecta);
  } catch (...) {
  }
  try {
    EnviarRespostas();
  } catch (...) {
  }
  // Out of the list before the socket goes, also when the event could not run.
  server.fThreadList.Remove(this);
  if (fSock) {
    if (fErro == kLongoDemais) {
      // The client may still be sending the rest of the block.
      fSock->CloseDraining(server.TimeOut());
      DevolverMemoriaLivre();
    } else {
      fSock->CloseSocket();
    }
    fSock.reset();
  } else if (fHandle != TTCPBlockSocket::INVALID_SOCKET) {
    ::close(fHandle);
  }
  fFinalizada.store(true);
  // Whoever waits for the connections to end, and the listening thread
  // that frees them.
  vero::rtl::EventLoop::Main().WakeUp();
  if (fDaemon) fDaemon->Acordar();
}

// ---- TVozuTCPServerDaemon ----

TVozuTCPServerDaemon::TVozuTCPServerDaemon(TVozuTCPServer* server)
    : fReserva(AbrirReserva()),
      fSock(std::make_unique<vero::foundation::TTCPBlockSocket>()),
      fServer(server),
      fThread([this] { Execute(); }) {}

TVozuTCPServerDaemon::~TVozuTCPServerDaemon() {
  fTerminated.store(true);
  fEvent.SetEvent();
  if (fThread.joinable()) fThread.join();
  if (fReserva >= 0) ::close(fReserva);
}

void TVozuTCPServerDaemon::RecusarSemDescritores() {
  if (fReserva >= 0) {
    ::close(fReserva);
    fReserva = -1;
    const int handle = fSock->Accept();
    if (handle != TTCPBlockSocket::INVALID_SOCKET) ::close(handle);
    fReserva = AbrirReserva();
    if (handle != TTCPBlockSocket::INVALID_SOCKET) return;
  }
  // Nothing to take the connection with: it waits in the backlog, and the
  // loop must not spin on it meanwhile.
  fEvent.WaitFor(fServer->WaitInterval());
}

void TVozuTCPServerDaemon::SetEnabled(bool value) {
  std::lock_guard lock(fMutex);
  if (fEnabled.load() == value) return;
  fEnabled.store(value);
  fEvent.SetEvent();
  if (!value) fSock->CloseSocket();
}

void TVozuTCPServerDaemon::Execute() {
  while (!fTerminated.load() && fSock) {
    fEvent.ResetEvent();
    fServer->RecolherConexoes();
    if (fEnabled.load() && fSock->Socket() == TTCPBlockSocket::INVALID_SOCKET) fEnabled.store(false);
    if (fEnabled.load()) {
      const bool pronto = fSock->CanRead(fServer->WaitInterval(), &fEvent);
      std::lock_guard lock(fMutex);
      if (pronto && fEnabled.load() && !fTerminated.load() && fSock->LastError() == 0) {
        const int handle = fSock->Accept();
        if (handle == TTCPBlockSocket::INVALID_SOCKET && fSock->LastError() == kSemDescritores) {
          RecusarSemDescritores();
        } else {
          fServer->NovaConexao(this, handle);
        }
      }
    } else if (!fTerminated.load()) {
      // Looked at again after the reset: a stop signalled just before it
      // would otherwise be lost.
      fEvent.WaitFor(-1);
    }
  }
  fTerminated.store(true);
}

// ---- TVozuTCPServer ----

TVozuTCPServer::TVozuTCPServer(vero::rtl::TComponent* owner) : TVozuComponent(owner) {
  fDaemon = std::make_unique<TVozuTCPServerDaemon>(this);
}

TVozuTCPServer::~TVozuTCPServer() {
  Encerrar();
  *fVivo = nullptr;
  fDaemon.reset();
  RecolherConexoes();
  {
    std::lock_guard lock(fDespertadorMutex);
    fDespertadorParar = true;
  }
  fDespertadorCv.notify_one();
  if (fDespertador.joinable()) fDespertador.join();
}

void TVozuTCPServer::Encerrar() {
  fSemEventos.store(true);
  try {
    Desativar();
  } catch (...) {
    // No handler runs any more, so nothing of ours raises here.
  }
  AguardarConexoes();
}

bool TVozuTCPServer::Ativo() const { return fDaemon && fDaemon->Enabled(); }

void TVozuTCPServer::SetAtivo(bool value) {
  if (value) {
    Ativar();
  } else {
    Desativar();
  }
}

vero::foundation::TTCPBlockSocket* TVozuTCPServer::TCPBlockSocket() const {
  return fDaemon ? fDaemon->TCPBlockSocket() : nullptr;
}

void TVozuTCPServer::VerificarInativo() const {
  if (Ativo()) throw vero::rtl::Exception("Não é possível modificar as propriedades com o componente Ativo");
}

void TVozuTCPServer::SetIP(const std::string& value) {
  VerificarInativo();
  fIP = value;
}

void TVozuTCPServer::SetPort(const std::string& value) {
  if (value == fPort) return;
  VerificarInativo();
  fPort = value;
}

void TVozuTCPServer::SetTerminador(const std::string& value) {
  if (value == fTerminador) return;
  VerificarInativo();
  std::string bytes = TraduzComando(value);
  std::lock_guard lock(fTerminadorMutex);
  fTerminador = value;
  if (bytes.empty() && !value.empty()) {
    bytes = value;
    fTerminador = StringToAsc(value);
  }
  fTerminadorBytes = bytes;
}

std::string TVozuTCPServer::TerminadorBytes() const {
  std::lock_guard lock(fTerminadorMutex);
  return fTerminadorBytes;
}

void TVozuTCPServer::SetWaitInterval(int value) {
  if (value == fWaitInterval.load()) return;
  if (value <= 10) {
    value = 10;
  } else if (value >= 5000) {
    value = 5000;
  }
  fWaitInterval.store(value);
}

void TVozuTCPServer::Ativar() {
  if (Ativo()) return;
  RecolherConexoes();
  vero::foundation::TTCPBlockSocket& sock = *fDaemon->TCPBlockSocket();
  sock.CloseSocket();
  sock.SetLinger(true, 10);
  sock.Bind(fIP, fPort);
  if (sock.LastError() == 0) sock.Listen();
  const int codigo = sock.LastError();
  // The system's own number and its text where the failure has one.
  const int sistema = sock.LastSystemError();
  const std::string texto = sistema != 0 ? vero::foundation::TTCPBlockSocket::SystemErrorText(sistema) : sock.LastErrorDesc();
  if (codigo != 0) {
    sock.CloseSocket();
    Desativar();
    throw vero::rtl::Exception("Erro: " + std::to_string(sistema != 0 ? sistema : codigo) + " - " + texto + "\r\n" +
                               "Não foi possível criar serviço na porta: " + fPort);
  }
  fDaemon->SetEnabled(true);
}

void TVozuTCPServer::DesConecta(vero::foundation::TTCPBlockSocket* socket, int erro, const std::string& desc) {
  if (!fSemEventos.load() && OnDesConecta) OnDesConecta(socket, erro, desc);
}

void TVozuTCPServer::Desativar() {
  if (!Ativo()) return;
  // A handler that raises skips the remaining events, never the stopping.
  std::exception_ptr erro;
  {
    std::vector<TVozuTCPServerThread*>& lista = fThreadList.LockList();
    const std::vector<TVozuTCPServerThread*> conexoes = lista;
    // Told to stop before the listening socket closes, so that each of them
    // ends as stopped (-1) rather than as orphaned (-3). None can leave the
    // list, nor free its socket, while the lock is held.
    for (TVozuTCPServerThread* conexao : conexoes) conexao->Terminate();
    fDaemon->SetEnabled(false);
    for (size_t i = conexoes.size(); i-- > 0 && !erro;) {
      try {
        DesConecta(conexoes[i]->TCPBlockSocket(), -5, kDesativar);
      } catch (...) {
        erro = std::current_exception();
      }
    }
    fThreadList.UnlockList();
  }
  fThreadList.Clear();
  if (!erro) {
    try {
      DesConecta(nullptr, -6, kDesativar);
    } catch (...) {
      erro = std::current_exception();
    }
  }
  AguardarConexoes();
  if (erro) std::rethrow_exception(erro);
}

void TVozuTCPServer::Enfileirar(TVozuTCPServerEvento& evento) {
  bool postar;
  {
    std::lock_guard lock(fFilaMutex);
    evento.feito = false;
    evento.erro = nullptr;
    fFila.push_back(&evento);
    postar = !fDespachoPostado;
    fDespachoPostado = true;
  }
  // One Despachar serves every event queued until it finds the queue empty.
  if (postar) {
    vero::rtl::EventLoop::Main().Post([vivo = fVivo] {
      if (*vivo) (*vivo)->Despachar();
    });
  }
}

int TVozuTCPServer::Responder(TTCPBlockSocket* socket, std::string texto, bool maisAFrente) {
  auto* conexao = static_cast<TVozuTCPServerThread*>(socket->Owner);
  if (conexao == nullptr) return socket->SendString(texto);
  bool outros = maisAFrente;
  if (!outros) {
    std::lock_guard lock(fFilaMutex);
    outros = !fFila.empty();
  }
  bool entregue = false, acordar = false;
  {
    std::lock_guard lock(conexao->fRespostasMutex);
    // Behind answers still on their way, never before them.
    if (outros || conexao->fRespostasPendentes > 0) {
      acordar = conexao->fRespostas.empty();
      conexao->fRespostas.push_back(std::move(texto));
      ++conexao->fRespostasPendentes;
      conexao->fTemRespostas.store(true);
      entregue = true;
    }
  }
  if (!entregue) return socket->SendString(texto);
  if (!acordar) return 0;
  if (fDespachando && vero::rtl::EventLoop::Main().InLoopThread()) {
    // Woken at the run's end, with the others.
    fAcordarNoFim.push_back(conexao->fEventoCompartilhado);
  } else {
    conexao->fEvent.SetEvent();
  }
  return 0;
}

bool TVozuTCPServer::Concluido(TVozuTCPServerEvento& evento) {
  std::lock_guard lock(fFilaMutex);
  return evento.feito;
}

void TVozuTCPServer::Aguardar(TVozuTCPServerEvento& evento) {
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  std::unique_lock lock(fFilaMutex);
  while (!evento.feito) {
    // A closed loop runs nothing any more: an event still queued then
    // fails as a hand-over to a closed loop does.
    if (!evento.cv.wait_for(lock, std::chrono::milliseconds(WaitInterval()), [&] { return evento.feito; }) &&
        loop.Closed()) {
      const auto it = std::find(fFila.begin(), fFila.end(), &evento);
      if (it != fFila.end()) {
        fFila.erase(it);
        throw vero::rtl::Exception("Event loop closed");
      }
    }
  }
  std::exception_ptr erro = std::move(evento.erro);
  evento.erro = nullptr;
  lock.unlock();
  if (erro) std::rethrow_exception(erro);
}

void TVozuTCPServer::Despachar() {
  // Reached again from a message pump inside one of the events: the outer
  // call goes on with the queue once that event has ended.
  if (fDespachando) return;
  fDespachando = true;
  std::vector<std::pair<TVozuTCPServerEvento*, std::exception_ptr>> lote;
  lote.reserve(kEventosPorLote);
  auto inicio = std::chrono::steady_clock::now();
  for (;;) {
    // A long run ends before the next event, so what it held back does not
    // wait long for the rest.
    if (!lote.empty() &&
        (lote.size() >= kEventosPorLote || std::chrono::steady_clock::now() - inicio >= kTempoPorLote)) {
      ConcluirLote(lote);
    }
    TVozuTCPServerEvento* evento = nullptr;
    {
      std::unique_lock lock(fFilaMutex);
      if (fFila.empty()) {
        if (!lote.empty()) {
          // Events that come meanwhile are taken by the next run. No
          // waiting here for the client's next block: the loop looks for
          // it a moment before sleeping, and meanwhile whoever waits on
          // the loop's thread (WaitFor) gets on.
          lock.unlock();
          ConcluirLote(lote);
          continue;
        }
        fDespachoPostado = false;
        break;
      }
      evento = fFila.front();
      fFila.pop_front();
    }
    if (lote.empty()) inicio = std::chrono::steady_clock::now();
    std::exception_ptr erro;
    TVozuTCPServerThread& conexao = *evento->conexao;
    // A block behind one whose event failed is not served: that failure
    // ends its connection.
    if (!(evento->descartavel && conexao.fFalhou)) {
      ++fEventosNoLoop;
      try {
        (conexao.*evento->passo)(*evento);
        // Sent here, before the next event of any connection runs.
        if (evento->depois) (conexao.*evento->depois)(*evento);
      } catch (...) {
        erro = std::current_exception();
      }
      --fEventosNoLoop;
    }
    if (erro) {
      conexao.fFalhou = true;
      // A connection that did not wait for its event learns of the
      // failure at once, not at its next block.
      conexao.fEvent.SetEvent();
    }
    lote.emplace_back(evento, std::move(erro));
  }
  fDespachando = false;
}

void TVozuTCPServer::AcordarAdiados() {
  // Up to this many the main thread wakes them itself.
  constexpr size_t kPoucos = 2;
  if (fAcordarNoFim.size() <= kPoucos) {
    for (auto& evento : fAcordarNoFim) evento->SetEvent();
    fAcordarNoFim.clear();
    return;
  }
  {
    std::lock_guard lock(fDespertadorMutex);
    if (!fDespertador.joinable()) fDespertador = std::thread([this] { Despertador(); });
    if (fDespertar.empty()) {
      fDespertar.swap(fAcordarNoFim);
    } else {
      for (auto& evento : fAcordarNoFim) fDespertar.push_back(std::move(evento));
    }
  }
  fAcordarNoFim.clear();
  fDespertadorCv.notify_one();
}

void TVozuTCPServer::Despertador() {
  std::vector<std::shared_ptr<TSimpleEvent>> acordar;
  std::unique_lock lock(fDespertadorMutex);
  for (;;) {
    fDespertadorCv.wait(lock, [&] { return fDespertadorParar || !fDespertar.empty(); });
    if (fDespertar.empty()) return;
    acordar.swap(fDespertar);
    lock.unlock();
    for (auto& evento : acordar) evento->SetEvent();
    acordar.clear();
    lock.lock();
  }
}

void TVozuTCPServer::ConcluirLote(std::vector<std::pair<TVozuTCPServerEvento*, std::exception_ptr>>& lote) {
  if (!fSemEventos.load() && OnLoteConcluido) {
    try {
      OnLoteConcluido();
    } catch (...) {
      // The events are done all the same.
    }
  }
  AcordarAdiados();
  const auto fim = std::chrono::steady_clock::now();
  std::lock_guard lock(fFilaMutex);
  for (auto& [evento, erro] : lote) {
    // Moved: the waiting thread then holds the only reference.
    evento->erro = std::move(erro);
    evento->fim = fim;
    evento->feito = true;
    // Under the lock: the waiting thread frees the event once it sees it done.
    evento->cv.notify_one();
  }
  lote.clear();
}

int TVozuTCPServer::ConexoesQueCabem() {
  const long descritores = LimiteDescritores();
  return static_cast<int>(std::max(1L, (descritores - descritores / 4) / 2));
}

void TVozuTCPServer::NovaConexao(TVozuTCPServerDaemon* daemon, int handle) {
  std::lock_guard lock(fConexoesMutex);
  const int maximo = MaxConexoes() > 0 ? MaxConexoes() : ConexoesQueCabem();
  // One that is ending (its disconnect event may already have run) makes
  // room at once.
  const auto vivas = std::count_if(fConexoes.begin(), fConexoes.end(), [](const auto& c) { return !c->Terminated(); });
  // Descriptors are handed out lowest first, so a handle this high means
  // few are left: they stay for the commands (files, logs, devices), which
  // would otherwise fail for want of one.
  const long descritores = LimiteDescritores();
  const long reserva = std::max(16L, descritores / 8);
  if (handle != TTCPBlockSocket::INVALID_SOCKET && (vivas >= maximo || handle >= descritores - reserva)) {
    ::close(handle);
    return;
  }
  try {
    fConexoes.reserve(fConexoes.size() + 1);
    fConexoes.push_back(std::make_unique<TVozuTCPServerThread>(daemon, handle));
  } catch (...) {
    // No descriptor for its event or no thread to be had: this connection
    // is refused, the server goes on.
    if (handle != TTCPBlockSocket::INVALID_SOCKET) ::close(handle);
  }
}

void TVozuTCPServer::RecolherConexoes() {
  std::vector<std::unique_ptr<TVozuTCPServerThread>> terminadas;
  {
    std::lock_guard lock(fConexoesMutex);
    auto fim = std::stable_partition(fConexoes.begin(), fConexoes.end(),
                                     [](const auto& c) { return !c->Finalizada(); });
    std::move(fim, fConexoes.end(), std::back_inserter(terminadas));
    fConexoes.erase(fim, fConexoes.end());
  }
  terminadas.clear();  // joins threads that have already left their loop
}

void TVozuTCPServer::AguardarConexoes() {
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  // Inside one of this server's events on the main thread the others wait
  // for that event to end; they are freed as they finish.
  if (loop.InLoopThread() && fEventosNoLoop.load() > 0) return;
  const std::thread::id eu = std::this_thread::get_id();
  auto pendentes = [&] {
    std::lock_guard lock(fConexoesMutex);
    return std::any_of(fConexoes.begin(), fConexoes.end(),
                       [&](const auto& c) { return c->Id() != eu && !c->Finalizada(); });
  };
  {
    // Wake them all, so that each sees at once that it has to stop.
    std::lock_guard lock(fConexoesMutex);
    for (const auto& c : fConexoes) c->fEvent.SetEvent();
  }
  loop.WaitFor([&] { return !pendentes(); });
  RecolherConexoes();
}

}  // namespace vero::foundation
