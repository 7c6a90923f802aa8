#pragma once
// TCP server component: listens on one address and port, serves every
// connection on a thread of its own, cuts the incoming bytes into blocks at
// a terminator (or hands over each read as it comes) and reports connect,
// block received and disconnect to its owner. By default the events run on
// the main thread (the run time's event loop), one at a time and in the
// order they came, in runs of at most kEventosPorLote events or
// kTempoPorLote; the connection thread goes on reading meanwhile. The text
// a handler leaves in Enviar goes out on that connection, so answers always
// reach the client whose event produced them; an owner that holds its
// answers back until OnLoteConcluido sends them there.
//
// Switching off and destruction wait for every connection thread to end,
// serving their last events meanwhile when called on the main thread.
// Encerrar does the same without raising any event: an owner calls it
// before it changes the handlers or starts coming apart, since the
// connection threads read them.
//
// A hostile or careless client must not bring the server down: connections
// beyond MaxConexoes, or beyond what the descriptor limit leaves, are
// closed at once; a block longer than TamanhoMaximoBloco ends its
// connection with 10040; a connection silent for TempoOcioso ends with
// 10060. Each connection costs two descriptors (its socket and its event).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/base/VozuComponent.h"
#include "foundation/net/TCPBlockSocket.h"
#include "foundation/net/ThreadList.h"

namespace vero::foundation {

class TVozuTCPServer;
class TVozuTCPServerDaemon;
struct TVozuTCPServerEvento;

using TVozuTCPServerConecta = std::function<void(TTCPBlockSocket* TCPBlockSocket, std::string& Enviar)>;
using TVozuTCPServerRecive =
    std::function<void(TTCPBlockSocket* TCPBlockSocket, const std::string& Recebido, std::string& Enviar)>;
using TVozuTCPServerDesConecta = std::function<void(TTCPBlockSocket* TCPBlockSocket, int Erro, std::string ErroDesc)>;

// One accepted connection, served on its own thread from creation on.
class TVozuTCPServerThread {
 public:
  TVozuTCPServerThread(TVozuTCPServerDaemon* daemon, int handle);
  // Waits for the thread to end.
  ~TVozuTCPServerThread();
  TVozuTCPServerThread(const TVozuTCPServerThread&) = delete;
  TVozuTCPServerThread& operator=(const TVozuTCPServerThread&) = delete;

  // The connection's socket, while the thread runs.
  TTCPBlockSocket* TCPBlockSocket() const { return fSock.get(); }
  void Terminate();
  bool Terminated() const { return fTerminated.load(); }

 private:
  friend class TVozuTCPServer;
  using TPasso = void (TVozuTCPServerThread::*)(TVozuTCPServerEvento&);
  void Execute();
  void CallOnConecta(TVozuTCPServerEvento&);
  void CallOnRecebeDados(TVozuTCPServerEvento& evento);
  void CallOnDesConecta(TVozuTCPServerEvento&);
  // Runs a step through the main thread or here, as the server says, and
  // then depois (what the step left to send), before any other
  // connection's event runs; waits for both.
  void Evento(TPasso passo, TPasso depois = nullptr);
  void EnviarPendente(TVozuTCPServerEvento& evento);
  void EnviarSeAtiva(TVozuTCPServerEvento& evento);
  // Sends what Responder left for this thread, in order.
  void EnviarRespostas();
  // The blocks handed to the main thread, oldest first: waits for the
  // oldest and takes its outcome (its exception ends the connection).
  TVozuTCPServerEvento& MaisAntigo();
  void Recolher();
  void RecolherProntos();
  void RecolherTodos();
  bool Finalizada() const { return fFinalizada.load(); }
  std::thread::id Id() const { return fThread.get_id(); }

  TVozuTCPServerDaemon* fDaemon;
  TVozuTCPServer* fServer;
  // Blocks on their way through the main thread: at most two, the second
  // received while the first one's event ends.
  std::unique_ptr<TVozuTCPServerEvento> fRecebimentos[2];
  int fProximo = 0;  // the slot the next block takes
  int fEmVoo = 0;    // blocks handed over and not yet taken back
  std::chrono::steady_clock::time_point fUltimoEnvio{};
  // Set by the main thread when one of this connection's events failed.
  std::atomic<bool> fFalhou{false};
  // Answers left by Responder for this thread to send, and how many of
  // them are not sent yet (those taken out and being sent included).
  std::mutex fRespostasMutex;
  std::vector<std::string> fRespostas;
  size_t fRespostasPendentes = 0;
  std::atomic<bool> fTemRespostas{false};
  // Shared with whoever wakes the thread late (the server's waker), so a
  // wake that comes after the thread ended finds its event still there.
  std::shared_ptr<TSimpleEvent> fEventoCompartilhado = std::make_shared<TSimpleEvent>();
  TSimpleEvent& fEvent = *fEventoCompartilhado;
  std::unique_ptr<TTCPBlockSocket> fSock;
  std::string fEnviar;
  int fHandle;
  int fErro = 0;
  std::atomic<bool> fTerminated{false};
  std::atomic<bool> fFinalizada{false};
  std::thread fThread;  // last: starts once everything above is set
};

// An event of a connection waiting for its turn on the main thread: its
// step, then what the step left to send. Guarded by the server's queue lock.
struct TVozuTCPServerEvento {
  TVozuTCPServerThread* conexao = nullptr;
  void (TVozuTCPServerThread::*passo)(TVozuTCPServerEvento&) = nullptr;
  void (TVozuTCPServerThread::*depois)(TVozuTCPServerEvento&) = nullptr;
  // A received block: skipped once an earlier event of its connection failed.
  bool descartavel = false;
  std::string recebido;
  // The end code of sending what the step left (0 when nothing failed).
  int erroEnvio = 0;
  bool feito = false;
  std::exception_ptr erro;
  // When the main thread finished it.
  std::chrono::steady_clock::time_point fim{};
  std::condition_variable cv;
};

// The listening thread: idles while the server is off, accepts while on.
class TVozuTCPServerDaemon {
 public:
  explicit TVozuTCPServerDaemon(TVozuTCPServer* server);
  // Stops the thread and waits for it.
  ~TVozuTCPServerDaemon();
  TVozuTCPServerDaemon(const TVozuTCPServerDaemon&) = delete;
  TVozuTCPServerDaemon& operator=(const TVozuTCPServerDaemon&) = delete;

  bool Enabled() const { return fEnabled.load(); }
  // false closes the listening socket; once it returns no connection is
  // accepted any more.
  void SetEnabled(bool value);
  bool Terminated() const { return fTerminated.load(); }
  TTCPBlockSocket* TCPBlockSocket() const { return fSock.get(); }
  TVozuTCPServer* Server() const { return fServer; }
  // Wakes the thread (to accept, to stop, or to free ended connections).
  void Acordar() { fEvent.SetEvent(); }

 private:
  void Execute();
  // Out of descriptors, the pending connection is taken with the spare
  // descriptor and closed, so the listening socket stops being readable
  // and the clients see a refusal instead of a hang.
  void RecusarSemDescritores();

  int fReserva;  // the spare descriptor (/dev/null), -1 while in use

  std::atomic<bool> fEnabled{false};
  std::atomic<bool> fTerminated{false};
  std::mutex fMutex;  // enabling against accepting
  TSimpleEvent fEvent;
  std::unique_ptr<TTCPBlockSocket> fSock;
  TVozuTCPServer* fServer;
  std::thread fThread;
};

class TVozuTCPServer : public TVozuComponent {
 public:
  explicit TVozuTCPServer(vero::rtl::TComponent* owner = nullptr);
  ~TVozuTCPServer() override;

  void Ativar();
  void Desativar();
  // Switches off for good: from the call on no event is raised (also after
  // a later Ativar), and once it returns every connection thread has ended,
  // so nothing reads the handlers any more. Called on the main thread
  // outside this server's events.
  void Encerrar();
  bool Ativo() const;
  void SetAtivo(bool value);
  // The listening socket (its local port tells where a server bound to
  // port "0" listens).
  TTCPBlockSocket* TCPBlockSocket() const;
  // Connections from their connect event to their disconnect event.
  TThreadList<TVozuTCPServerThread>& ThreadList() { return fThreadList; }

  const std::string& IP() const { return fIP; }
  void SetIP(const std::string& value);
  const std::string& Port() const { return fPort; }
  void SetPort(const std::string& value);
  int TimeOut() const { return fTimeOut.load(); }
  void SetTimeOut(int value) { fTimeOut.store(value); }
  int WaitInterval() const { return fWaitInterval.load(); }
  void SetWaitInterval(int value);
  const std::string& Terminador() const { return fTerminador; }
  void SetTerminador(const std::string& value);
  // The bytes Terminador stands for; empty in packet mode.
  std::string TerminadorBytes() const;
  bool UsaSynchronize() const { return fUsaSynchronize.load(); }
  void SetUsaSynchronize(bool value) { fUsaSynchronize.store(value); }
  // Simultaneous connections; 0 (the default) as many as the descriptor
  // limit leaves room for (ConexoesQueCabem).
  int MaxConexoes() const { return fMaxConexoes.load(); }
  void SetMaxConexoes(int value) { fMaxConexoes.store(value < 0 ? 0 : value); }
  // Milliseconds a connection may go without sending anything; 0 (the
  // default) never ends a silent connection.
  int TempoOcioso() const { return fTempoOcioso.load(); }
  void SetTempoOcioso(int value) { fTempoOcioso.store(value < 0 ? 0 : value); }
  // Longest block, terminator excluded; 0 (the default) has no limit.
  size_t TamanhoMaximoBloco() const { return fTamanhoMaximoBloco.load(); }
  void SetTamanhoMaximoBloco(size_t value) { fTamanhoMaximoBloco.store(value); }
  // The connections the process's descriptor limit leaves room for, a
  // quarter of the descriptors kept for everything else.
  static int ConexoesQueCabem();

  void VerificarInativo() const;

  TVozuTCPServerConecta OnConecta;
  // Runs on the connection's own thread as soon as it is accepted, before
  // OnConecta, and what it leaves in Enviar is sent at once: a greeting
  // needs no turn on the main thread, so a new client is not kept waiting
  // behind another client's long command. It must touch nothing the main
  // thread owns.
  TVozuTCPServerConecta OnSaudacao;
  TVozuTCPServerDesConecta OnDesConecta;
  TVozuTCPServerRecive OnRecebeDados;
  // Runs on the main thread after a run of events that were waiting
  // together, before their connections learn that they are done (so each
  // connection's socket is still there): an owner that held back what its
  // handlers had to write and send during the run lets it go here. A run
  // ends when the queue is empty, after kEventosPorLote events or once it
  // has taken kTempoPorLote. Its exceptions are ignored; like the events,
  // it is not raised once Encerrar has been called.
  std::function<void()> OnLoteConcluido;
  // Whether this server's events are being run on the main thread now (and
  // OnLoteConcluido is still to come). Main thread only.
  bool EmLote() const { return fDespachando; }
  // Sends texto on the socket of one of this server's connections (from
  // the connection's event until its disconnect event has ended): at once,
  // or, when other events wait for the main thread or maisAFrente says the
  // caller has more answers to send, by the connection's own thread, so the
  // main thread goes on instead of paying for the send (on loopback it
  // carries the receiving side's work too). A connection's answers leave in
  // the order given. Any thread, but one at a time. The error of a send
  // made at once, 0 otherwise.
  int Responder(TTCPBlockSocket* socket, std::string texto, bool maisAFrente = false);
  static constexpr size_t kEventosPorLote = 64;
  static constexpr std::chrono::microseconds kTempoPorLote{1000};

 private:
  friend class TVozuTCPServerThread;
  friend class TVozuTCPServerDaemon;

  // Called by the listening thread with the accepting lock held.
  void NovaConexao(TVozuTCPServerDaemon* daemon, int handle);
  // Joins and frees the connection threads that have ended.
  void RecolherConexoes();
  // Waits until every connection thread but the caller's own has ended.
  void AguardarConexoes();
  void DesConecta(TTCPBlockSocket* socket, int erro, const std::string& desc);
  // Connection thread: queues the event for the main thread.
  void Enfileirar(TVozuTCPServerEvento& evento);
  bool Concluido(TVozuTCPServerEvento& evento);
  // Connection thread: waits until the main thread has run the event; its
  // exception comes back here.
  void Aguardar(TVozuTCPServerEvento& evento);
  void NaVezDoLoop(TVozuTCPServerEvento& evento) {
    Enfileirar(evento);
    Aguardar(evento);
  }
  // Main thread: runs the queued events in the order they came, each to
  // its end before the next, as many as are waiting in one go.
  void Despachar();
  // Main thread: the end of a run (OnLoteConcluido), then its events marked
  // done for the connections waiting on them.
  void ConcluirLote(std::vector<std::pair<TVozuTCPServerEvento*, std::exception_ptr>>& lote);
  // Main thread, at a run's end: wakes the connections Responder left
  // answers for during the run, a few at once, many through the waker.
  void AcordarAdiados();
  void Despertador();

  std::string fIP = "0.0.0.0";
  std::string fPort = "0";
  std::atomic<int> fTimeOut{5000};
  std::atomic<int> fWaitInterval{200};
  std::string fTerminador;
  std::string fTerminadorBytes;
  mutable std::mutex fTerminadorMutex;
  std::atomic<bool> fUsaSynchronize{true};
  std::atomic<int> fMaxConexoes{0};
  std::atomic<int> fTempoOcioso{0};
  std::atomic<size_t> fTamanhoMaximoBloco{0};
  // Set by Encerrar: no event from then on.
  std::atomic<bool> fSemEventos{false};
  // Depth of this server's events running on the main thread.
  std::atomic<int> fEventosNoLoop{0};
  // The events waiting for the main thread, first come first served: a
  // queue instead of each connection handing its event over and waiting on
  // a lock of its own turn, which cost every command a round of wake-ups
  // and let a busy connection starve the others.
  std::mutex fFilaMutex;
  std::deque<TVozuTCPServerEvento*> fFila;
  bool fDespachoPostado = false;  // a Despachar is on its way to the loop
  bool fDespachando = false;      // main thread only
  // Cleared when the server goes, so that a Despachar still on its way
  // finds nothing to run.
  std::shared_ptr<TVozuTCPServer*> fVivo = std::make_shared<TVozuTCPServer*>(this);

  // Connections with answers left during the run (main thread only), and
  // the waker thread that wakes them when they are many: each wake is a
  // system call the main thread would otherwise pay before its next event.
  std::vector<std::shared_ptr<TSimpleEvent>> fAcordarNoFim;
  std::mutex fDespertadorMutex;
  std::condition_variable fDespertadorCv;
  std::vector<std::shared_ptr<TSimpleEvent>> fDespertar;  // under fDespertadorMutex
  bool fDespertadorParar = false;                         // under fDespertadorMutex
  std::thread fDespertador;                               // started when first needed

  TThreadList<TVozuTCPServerThread> fThreadList;
  std::mutex fConexoesMutex;
  std::vector<std::unique_ptr<TVozuTCPServerThread>> fConexoes;
  std::unique_ptr<TVozuTCPServerDaemon> fDaemon;  // last: its thread uses the rest
};

}  // namespace vero::foundation
