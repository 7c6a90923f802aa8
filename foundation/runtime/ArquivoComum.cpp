#include "foundation/runtime/ArquivoComum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::rtl {

namespace {

std::atomic<size_t> gLimite{kLimiteArquivoComumPadrao};

Exception NaoEhComum(const std::string& nome) {
  return Exception("Arquivo " + nome + " não é um arquivo comum");
}

Exception GrandeDemais(const std::string& nome, size_t limite) {
  return Exception("Arquivo " + nome + " excede o tamanho máximo de " + std::to_string(limite) +
                   " bytes (TamanhoMaximoArquivo)");
}

void Verificar(const std::string& nome, const struct stat& st, size_t limite) {
  if (!S_ISREG(st.st_mode)) throw NaoEhComum(nome);
  if (static_cast<uintmax_t>(st.st_size) > limite) throw GrandeDemais(nome, limite);
}

}  // namespace

size_t LimiteArquivoComum() { return gLimite.load(std::memory_order_relaxed); }

void DefinirLimiteArquivoComum(size_t limite) {
  gLimite.store(limite > 0 ? limite : kLimiteArquivoComumPadrao, std::memory_order_relaxed);
}

std::string LerArquivoComum(const std::string& nome) { return LerArquivoComum(nome, LimiteArquivoComum()); }

void VerificarArquivoComum(const std::string& nome) { VerificarArquivoComum(nome, LimiteArquivoComum()); }

std::string LerArquivoComum(const std::string& nome, size_t limite) {
  // Not blocking: opening a pipe would otherwise wait for a writer.
  const int fd = ::open(NativePath(nome).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw EFOpenError("Unable to open file \"" + nome + "\"");
  struct Fechar {
    int fd;
    ~Fechar() { ::close(fd); }
  } fechar{fd};
  struct stat st{};
  if (::fstat(fd, &st) != 0) throw NaoEhComum(nome);
  Verificar(nome, st, limite);

  std::string dados(static_cast<size_t>(st.st_size), '\0');
  size_t lidos = 0;
  for (;;) {
    // A file that grew meanwhile is read on, up to one byte past the limit.
    if (lidos == dados.size()) {
      if (dados.size() > limite) throw GrandeDemais(nome, limite);
      dados.resize(dados.size() + 1);
    }
    const ssize_t n = ::read(fd, dados.data() + lidos, dados.size() - lidos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EReadError("Stream read error");
    if (n == 0) break;
    lidos += static_cast<size_t>(n);
  }
  dados.resize(lidos);
  if (dados.size() > limite) throw GrandeDemais(nome, limite);
  return dados;
}

void VerificarArquivoComum(const std::string& nome, size_t limite) {
  struct stat st{};
  if (::stat(NativePath(nome).c_str(), &st) != 0) return;
  Verificar(nome, st, limite);
}

}  // namespace vero::rtl
