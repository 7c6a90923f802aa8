#include "devices/transport/VozuDeviceLPT.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

using vero::rtl::Exception;

namespace {

bool IsRegularFile(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "LPT1" … are the parallel devices /dev/lp0 ….
std::string DispositivoParalelo(const std::string& nome) {
  std::string u = vero::rtl::UpperCase(nome);
  if (u.size() > 3 && u.compare(0, 3, "LPT") == 0) {
    int n = vero::rtl::StrToIntDef(u.substr(3), 0);
    if (n > 0) return "/dev/lp" + std::to_string(n - 1);
  }
  return vero::rtl::NativePath(nome);
}

}  // namespace

// ---- send thread ----

TVozuThreadEnviaLPT::TVozuThreadEnviaLPT(TVozuDeviceClass* AOwner, const std::string& AString)
    : fLPT(dynamic_cast<TVozuDeviceLPT*>(AOwner)), fString(AString) {
  if (fLPT == nullptr) throw Exception("Uso Inválido da TVozuThreadEnviaLPT");
  fThread = std::thread([this] { Execute(); });
}

TVozuThreadEnviaLPT::~TVozuThreadEnviaLPT() {
  fTerminar.store(true);
  if (fThread.joinable()) fThread.join();
}

void TVozuThreadEnviaLPT::Execute() {
  try {
    if (!fString.empty()) {
      fBytesEnviados.store(0);
      for (size_t pos = 0; pos < fString.size() && !fTerminar.load(); pos += 256) {
        fLPT->EnviaStringDireto(fString.substr(pos, 256));
        fBytesEnviados.fetch_add(256);
      }
    }
  } catch (const std::exception& E) {
    fErro = E.what();
  }
  fTerminado.store(true);
}

// ---- transport ----

TVozuDeviceLPT::TVozuDeviceLPT(TVozuDevice* AOwner) : TVozuDeviceClass(AOwner) {}

TVozuDeviceLPT::~TVozuDeviceLPT() { FecharArquivo(); }

std::string TVozuDeviceLPT::ObterNomeArquivo(const std::string& APorta) const {
  const std::string nome = vero::rtl::UpperCase(APorta.substr(0, 5)) == "FILE:" ? APorta.substr(5) : APorta;
  // A file named without a full folder is the program's, never the working
  // folder's.
  return Owner().DeviceType() == TVozuDeviceType::dtFile ? vero::foundation::PathInApplication(nome) : nome;
}

void TVozuDeviceLPT::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  fTimeOutThread = ATimeOutMilissegundos;
  const std::string nome = ObterNomeArquivo(fpPorta);
  GravaLog("  NomeArq: " + nome);
  try {
    // Each activation starts an empty file; a FIFO or a device is no file
    // to delete.
    if (RecomecarArquivo && Owner().DeviceType() == TVozuDeviceType::dtFile &&
        IsRegularFile(vero::rtl::NativePath(nome))) {
      GravaLog("  DeleteFile(" + nome + ")");
      vero::rtl::DeleteFile(nome);
    }
    EnviaStringDireto("");
  } catch (const vero::rtl::EFOpenError& E) {
    std::string msg = Owner().DeviceType() != TVozuDeviceType::dtFile
                          ? vero::rtl::Format("Porta %s não acessível", {fpPorta})
                          : E.Message();
    if (UsarFluxoArquivo) DoException(vero::rtl::EFOpenError(msg));
    DoException(Exception(msg));
  } catch (const std::exception& E) {
    DoException(Exception(NomeClasseExcecao(E) + ": " + E.what()));
  }
}

void TVozuDeviceLPT::Desconectar(bool IgnorarErros) {
  TVozuDeviceClass::Desconectar(IgnorarErros);
  FecharArquivo();
}

void TVozuDeviceLPT::AbrirArquivo() {
  FecharArquivo();
  const std::string nome = DispositivoParalelo(ObterNomeArquivo(fpPorta));
  const bool ehArquivo = Owner().DeviceType() == TVozuDeviceType::dtFile;
  const int base = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  const int doExistente = base | (UsarFluxoArquivo ? 0 : O_APPEND);
  const int doNovo = base | O_CREAT | O_TRUNC;
  // A file port's file nearly always exists after the first receipt: opened
  // straight away, it needs no look first. Any failure but a missing file
  // takes the long road, so its message stays the same.
  int fd = ehArquivo ? ::open(nome.c_str(), doExistente) : -1;
  bool existente = fd >= 0;
  if (fd < 0) {
    existente = ehArquivo && errno != ENOENT && vero::rtl::FileExists(nome);
    fd = ::open(nome.c_str(), existente ? doExistente : doNovo, 0666);
  }
  if (fd < 0) {
    int err = errno;
    std::string msg = std::string(existente ? "Não foi possível abrir o arquivo \"" : "Não foi possível criar o arquivo \"") +
                      nome + "\": " + std::strerror(err);
    if (!UsarFluxoArquivo) throw vero::rtl::EInOutError(msg, err);
    if (existente) throw vero::rtl::EFOpenError(msg);
    throw vero::rtl::EFCreateError(msg);
  }
  // Others may read while we write, nobody else may write.
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (regular && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    std::string msg = "Arquivo em uso por outro processo: \"" + nome + "\"";
    if (!UsarFluxoArquivo) throw vero::rtl::EInOutError(msg, err);
    throw vero::rtl::EFOpenError(msg);
  }
  if (UsarFluxoArquivo) ::lseek(fd, 0, SEEK_END);
  // Writes wait in poll, so that a cancelled send does not hang in write; a
  // regular file never makes a write wait.
  if (!regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  fArq = fd;
}

void TVozuDeviceLPT::FecharArquivo() {
  if (fArq >= 0) {
    ::close(fArq);
    fArq = -1;
  }
}

void TVozuDeviceLPT::EnviaString(const std::string& AString) {
  if (Owner().LogLigado()) GravaLog(std::string("  TVozuDeviceLPT.EnviaString ") + (UsarThread ? " - UsarThread" : ""));
  if (UsarThread)
    EnviaStringThread(AString);
  else
    EnviaStringDireto(AString);
}

void TVozuDeviceLPT::EnviaStringDireto(const std::string& AString) {
  const size_t tamanho =
      Owner().SendBytesCount > 0 ? static_cast<size_t>(Owner().SendBytesCount) : AString.size();
  AbrirArquivo();
  try {
    for (size_t pos = 0; pos < AString.size(); pos += tamanho) {
      if (Owner().LogLigado()) GravaLog("  BytesToSend:" + std::to_string(tamanho));
      const std::string_view bloco = std::string_view(AString).substr(pos, tamanho);
      size_t feito = 0;
      while (feito < bloco.size()) {
        ssize_t n = ::write(fArq, bloco.data() + feito, bloco.size() - feito);
        if (n < 0 && errno == EAGAIN) {
          pollfd p{fArq, POLLOUT, 0};
          ::poll(&p, 1, 100);
          if (fCancelar.load()) {
            std::string msg = std::string("Erro gravando em \"") + ObterNomeArquivo(fpPorta) + "\": cancelado";
            if (UsarFluxoArquivo) throw vero::rtl::EWriteError(msg);
            throw vero::rtl::EInOutError(msg, ECANCELED);
          }
          continue;
        }
        if (n < 0) {
          if (errno == EINTR) continue;
          int err = errno;
          std::string msg = std::string("Erro gravando em \"") + ObterNomeArquivo(fpPorta) + "\": " + std::strerror(err);
          if (UsarFluxoArquivo) throw vero::rtl::EWriteError(msg);
          throw vero::rtl::EInOutError(msg, err);
        }
        feito += static_cast<size_t>(n);
      }
      if (!UsarFluxoArquivo) ::fdatasync(fArq);
      if (Owner().SendBytesInterval > 0) {
        GravaLog("  Sleep(" + std::to_string(Owner().SendBytesInterval) + ")");
        std::this_thread::sleep_for(std::chrono::milliseconds(Owner().SendBytesInterval));
      }
    }
  } catch (...) {
    FecharArquivo();
    throw;
  }
  FecharArquivo();
}

void TVozuDeviceLPT::EnviaStringThread(const std::string& AString) {
  using Clock = std::chrono::steady_clock;
  // Owned here and joined by its destructor: the thread never frees itself
  // while we still look at it.
  fCancelar.store(false);
  TVozuThreadEnviaLPT thread(this, AString);
  int32_t visto = -1;
  bool esgotou = false;
  Clock::time_point limite{};
  while (!thread.Terminado()) {
    int32_t enviados = thread.BytesEnviados();
    if (enviados != visto) {
      visto = enviados;
      limite = Clock::now() + std::chrono::milliseconds(GetTimeOutMilissegundos());
    }
    auto& loop = vero::rtl::EventLoop::Main();
    if (Owner().ProcessMessages && loop.InLoopThread()) loop.ProcessMessages();
    auto agora = Clock::now();
    if (agora > limite) {
      esgotou = true;
      break;
    }
    // Never sleep past the deadline: a piece that arrives just before it
    // still counts as progress.
    auto espera = std::min(std::chrono::milliseconds(CIntervaloVerificacao),
                           std::chrono::duration_cast<std::chrono::milliseconds>(limite - agora) +
                               std::chrono::milliseconds(1));
    std::this_thread::sleep_for(espera);
  }
  thread.Terminate();
  if (esgotou) fCancelar.store(true);
  thread.Esperar();
  if (esgotou) DoException(Exception(vero::rtl::Format("Erro gravando em: %s ", {fpPorta})));
  if (!thread.Erro().empty()) DoException(Exception(thread.Erro()));
}

}  // namespace vero::devices
