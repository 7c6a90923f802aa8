#include "foundation/runtime/ArquivoComum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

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

void ReplaceFile(const std::string& fileName, const std::string& data) {
  static std::atomic<unsigned> counter{0};
  const std::string target = NativePath(fileName);
  const std::string createError = Format("Unable to create file \"%s\"", {fileName});
  if (target.empty() || target.back() == '/') throw EFCreateError(createError);
  // Beside the name, so that the rename stays within one file system; the
  // name part kept short enough for the suffix.
  const std::string pasta = ExtractFilePath(target);
  const std::string nome = ExtractFileName(target);
  const std::string temp = pasta + "." + nome.substr(0, 200) + ".tmp" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  // O_EXCL: a link put at the temporary name is not followed either.
  // 0666 lets the umask decide, as for any new file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw EFCreateError(createError);
  auto fail = [&](auto error) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw error;
  };
  // The mode of the file being replaced, not of what a link points to.
  struct stat st{};
  // A folder, a device or a pipe is not put aside for a regular file.
  if (::lstat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) fail(EFCreateError(createError));
    if (S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
  }
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(EWriteError("Stream write error"));
    }
    done += static_cast<size_t>(put);
  }
  if (::fsync(fd) != 0) fail(EWriteError("Stream write error"));
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    throw EWriteError("Stream write error");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    throw EFCreateError(createError);
  }
  // The new name itself reaches the disk with the folder.
  const int dir = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace vero::rtl
