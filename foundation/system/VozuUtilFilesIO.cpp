#include "foundation/system/VozuUtilFilesIO.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/uio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/Modulo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/dates/VozuUtilDateTime.h"

extern char** environ;

namespace vero::foundation {

using namespace vero::rtl;

// ---- paths and names ----

std::string ApplicationPath() {
  const char* home = std::getenv("VERO_HOME");
  if (home && *home) return PathWithDelim(home);
  return PastaDoExecutavel();
}

std::string PathInApplication(std::string_view APath) {
  const bool unidade = APath.size() >= 2 && std::isalpha(static_cast<unsigned char>(APath[0])) && APath[1] == ':';
  if (APath.empty() || IsPathDelimiter(APath[0]) || unidade) return std::string(APath);
  return ApplicationPath() + NativePath(APath);
}

std::string PathWithDelim(std::string_view APath) {
  std::string r = Trim(APath);
  if (!r.empty() && !IsPathDelimiter(r.back())) r += PathDelim;
  return r;
}

std::string PathWithoutDelim(std::string_view APath) {
  std::string r = Trim(APath);
  while (!r.empty() && IsPathDelimiter(r.back())) r.pop_back();
  return r;
}

std::string DefinirNomeArquivo(std::string_view APath, std::string_view ANomePadraoComponente,
                               std::string_view ANomePersonalizado, std::string_view AExtensao) {
  std::string base = PathWithDelim(APath);
  std::string name = Trim(ANomePersonalizado);
  if (name.empty()) name = Trim(ANomePadraoComponente);
  std::string folder = ExtractFilePath(name);
  std::string file = ExtractFileName(name);
  std::string ext = ExtractFileExt(file);
  if (!ext.empty()) {
    size_t p = file.find(ext);
    if (p != std::string::npos) file.erase(p, ext.size());
  }
  return (folder.empty() ? base : folder) + file + (ext.empty() ? "." + std::string(AExtensao) : ext);
}

// ---- files ----

std::string CarregarArquivo(std::string_view APathNome) {
  if (!FileExists(NativePath(APathNome)))
    throw Exception(Format("Arquivo: %s não encontrado.", {vero::rtl::TrechoEntrada(APathNome)}));
  return LerArquivoComum(std::string(APathNome));
}

namespace {

// The text (and a line break) written whole, others kept from writing
// meanwhile, as the shared-deny-write open did.
void EscreverComTrava(int fd, std::string_view texto, bool quebraLinha) {
  std::string data(texto);
  if (quebraLinha) data += "\r\n";
  ::flock(fd, LOCK_EX);
  size_t done = 0;
  while (done < data.size()) {
    ssize_t w = ::write(fd, data.data() + done, data.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::flock(fd, LOCK_UN);
      throw EWriteError("Stream write error (" + std::string(std::strerror(err)) + ")");
    }
    done += static_cast<size_t>(w);
  }
  ::flock(fd, LOCK_UN);
}

}  // namespace

void GravarTextoArquivo(std::string_view ArqTXT, std::string_view ABinaryString, bool AppendIfExists,
                        bool AddLineBreak, bool ForceDirectory) {
  if (ArqTXT.empty()) return;
  std::string path = NativePath(ArqTXT);
  const bool exists = FileExists(path);
  if (exists && ABinaryString.empty()) return;
  if (!exists && ForceDirectory) {
    std::string dir = ExtractFileDir(path);
    if (!dir.empty() && !DirectoryExists(dir)) ForceDirectories(dir);
  }
  // A file written whole replaces the name; only an append, or a device or
  // pipe the name stands for, is opened and written into.
  struct stat st {};
  const bool especial = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
  if (!(AppendIfExists && exists) && !especial) {
    std::string dados(ABinaryString);
    if (AddLineBreak) dados += "\r\n";
    try {
      ReplaceFile(path, dados);
    } catch (const EWriteError&) {
      throw;
    } catch (const std::exception&) {
      throw EFCreateError("Unable to create file \"" + std::string(ArqTXT) + "\"");
    }
    return;
  }
  const int modo = AppendIfExists && exists ? O_APPEND : O_TRUNC;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | modo, 0666);
  if (fd < 0) throw EFCreateError("Unable to create file \"" + std::string(ArqTXT) + "\"");
  try {
    EscreverComTrava(fd, ABinaryString, AddLineBreak);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

TArquivoAnexavel::~TArquivoAnexavel() {
  try {
    Descarregar();
  } catch (...) {
    // Nobody left to tell.
  }
  Soltar();
}

void TArquivoAnexavel::Soltar() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (vigia_ >= 0) ::close(vigia_);
  vigia_ = -1;
  nome_.clear();
}

void TArquivoAnexavel::Fechar() {
  struct Solta {
    TArquivoAnexavel& a;
    ~Solta() { a.Soltar(); }
  } solta{*this};
  Descarregar();
}

bool TArquivoAnexavel::AindaENome() const {
  struct stat st {};
  return ::stat(nome_.c_str(), &st) == 0 && static_cast<unsigned long>(st.st_dev) == dev_ &&
         static_cast<unsigned long>(st.st_ino) == ino_;
}

bool TArquivoAnexavel::TalvezMudou() const {
  if (vigia_ < 0) return true;
  // Only the events' presence matters; what they say is settled by a look.
  alignas(inotify_event) char eventos[4096];
  bool houve = false;
  for (;;) {
    const ssize_t n = ::read(vigia_, eventos, sizeof eventos);
    if (n > 0) {
      houve = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN: nothing (more) happened; any other failure: look every time.
    return houve || n == 0 || errno != EAGAIN;
  }
}

void TArquivoAnexavel::Vigiar(const std::string& path) {
  // The file's own moves, its unlinking (its link count changes: the open
  // file is not freed while held) and its folder's moves. Without a watch
  // (no instance to be had) each line looks the name up instead.
  const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (vigia < 0) return;
  const std::string pasta = ExtractFileDir(path);
  if (::inotify_add_watch(vigia, path.c_str(), IN_MOVE_SELF | IN_DELETE_SELF | IN_ATTRIB) < 0 ||
      ::inotify_add_watch(vigia, pasta.empty() ? "." : pasta.c_str(), IN_MOVE_SELF | IN_DELETE_SELF) < 0) {
    ::close(vigia);
    return;
  }
  vigia_ = vigia;
  // Replaced between the open and the watch: the next line finds it out.
  if (!AindaENome()) {
    ::close(vigia_);
    vigia_ = -1;
  }
}

bool TArquivoAnexavel::Abrir(const std::string& path, std::string_view ArqTXT, bool vazio) {
  if (fd_ >= 0 && (path != nome_ || (TalvezMudou() && !AindaENome()))) Soltar();
  if (fd_ >= 0) return !vazio;
  // As GravarTextoArquivo: an existing file with nothing to add is left alone.
  if (vazio && FileExists(path)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw EFCreateError("Unable to create file \"" + std::string(ArqTXT) + "\"");
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    throw EFCreateError("Unable to create file \"" + std::string(ArqTXT) + "\"");
  }
  fd_ = fd;
  nome_ = path;
  dev_ = static_cast<unsigned long>(st.st_dev);
  ino_ = static_cast<unsigned long>(st.st_ino);
  Vigiar(path);
  return true;
}

namespace {

// One write for the text and its line break. No lock: the file is only
// appended to, and one write is never torn by another appender.
void EscreverAnexando(int fd, std::string_view texto, bool quebraLinha) {
  static constexpr char kQuebra[] = "\r\n";
  iovec partes[2] = {{const_cast<char*>(texto.data()), texto.size()},
                     {const_cast<char*>(kQuebra), quebraLinha ? size_t{2} : size_t{0}}};
  int i = 0;
  while (i < 2) {
    const ssize_t w = ::writev(fd, partes + i, 2 - i);
    if (w < 0) {
      if (errno == EINTR) continue;
      throw EWriteError("Stream write error (" + std::string(std::strerror(errno)) + ")");
    }
    auto resto = static_cast<size_t>(w);
    while (i < 2 && resto >= partes[i].iov_len) resto -= partes[i++].iov_len;
    if (i < 2) {
      partes[i].iov_base = static_cast<char*>(partes[i].iov_base) + resto;
      partes[i].iov_len -= resto;
    }
  }
}

}  // namespace

void TArquivoAnexavel::Anexar(std::string_view ArqTXT, std::string_view ABinaryString, bool AddLineBreak) {
  if (ArqTXT.empty()) return;
  if (!adiadas_.empty()) {
    if (ArqTXT != nomeAdiadas_) {
      Descarregar();
    } else {
      // Those held back came first, in the same write.
      std::string texto;
      texto.swap(adiadas_);
      texto += ABinaryString;
      if (AddLineBreak && !ABinaryString.empty()) texto += "\r\n";
      Anexar(ArqTXT, texto, false);
      return;
    }
  }
  if (!Abrir(NativePath(ArqTXT), ArqTXT, ABinaryString.empty())) return;
  try {
    EscreverAnexando(fd_, ABinaryString, AddLineBreak);
  } catch (...) {
    // Opened afresh next time: the error may have been the file's.
    Soltar();
    throw;
  }
}

void TArquivoAnexavel::Adiar(std::string_view ArqTXT, std::string_view ABinaryString, bool AddLineBreak) {
  if (ArqTXT.empty()) return;
  // Nothing to add has rules of its own (a missing file still gets the
  // line break), and another name is another file: both as Anexar.
  if (ABinaryString.empty() || (!adiadas_.empty() && ArqTXT != nomeAdiadas_)) {
    Anexar(ArqTXT, ABinaryString, AddLineBreak);
    return;
  }
  if (adiadas_.empty()) {
    Abrir(NativePath(ArqTXT), ArqTXT, false);
    nomeAdiadas_ = std::string(ArqTXT);
  }
  adiadas_ += ABinaryString;
  if (AddLineBreak) adiadas_ += "\r\n";
}

void TArquivoAnexavel::Descarregar() {
  if (adiadas_.empty()) return;
  std::string texto;
  texto.swap(adiadas_);
  Anexar(nomeAdiadas_, texto, false);
}

void SalvarTextoArquivo(std::string_view ArqTXT, std::string_view ABinaryString, bool ForceDirectory) {
  GravarTextoArquivo(ArqTXT, ABinaryString, false, false, ForceDirectory);
}

void AnexarLinhaLog(std::string_view ArqTXT, std::string_view ABinaryString, bool Traduz) {
  if (ArqTXT.empty()) return;
  std::string text = Traduz ? TranslateUnprintable(ABinaryString) : std::string(ABinaryString);
  GravarTextoArquivo(ArqTXT, text, true, true, false);
}

bool CopiarArquivo(std::string_view ArqOrigem, std::string_view ArqDestino, bool NaoSobrescrever) {
  // Through the whole-file writer: a link at the destination is replaced,
  // not written through.
  struct stat st {};
  if (NaoSobrescrever && ::lstat(NativePath(ArqDestino).c_str(), &st) == 0) return false;
  try {
    ReplaceFile(std::string(ArqDestino), LerArquivoComum(std::string(ArqOrigem), SIZE_MAX));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void ApagarArquivoComEspera(std::string_view ANomeArquivo, uint32_t ATimeOutMs) {
  if (ANomeArquivo.empty() || !FileExists(ANomeArquivo)) return;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATimeOutMs);
  while (true) {
    DeleteFile(ANomeArquivo);
    if (!FileExists(ANomeArquivo)) return;
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (FileExists(ANomeArquivo)) throw Exception("Erro ao apagar: " + std::string(ANomeArquivo));
}

bool MatchesMask(std::string_view AName, std::string_view AMask) {
  if (AMask == "*.*" || AMask == "*") return true;
  // Iterative wildcard match with back-tracking on the last '*'.
  size_t n = 0, m = 0, star = std::string_view::npos, mark = 0;
  auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < AName.size()) {
    if (m < AMask.size() && (AMask[m] == '?' || eq(AMask[m], AName[n]))) {
      ++n;
      ++m;
    } else if (m < AMask.size() && AMask[m] == '*') {
      star = m++;
      mark = n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (m < AMask.size() && AMask[m] == '*') ++m;
  // "nome.*" also matches "nome", as the Windows masks did.
  if (m + 2 == AMask.size() && AMask[m] == '.' && AMask[m + 1] == '*') return true;
  return m == AMask.size();
}

namespace {

struct Entry {
  std::string name;
  std::string fullName;
};

// Entries of the mask's folder that match its name part, in directory order.
std::vector<Entry> FindEntries(std::string_view FileMask) {
  std::vector<Entry> result;
  std::string mask = NativePath(FileMask);
  std::string folder = ExtractFilePath(mask);
  std::string pattern = ExtractFileName(mask);
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return result;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesMask(name, pattern)) continue;
    result.push_back({name, folder + name});
  }
  ::closedir(d);
  return result;
}

}  // namespace

void DeleteFiles(std::string_view FileMask, bool RaiseExceptionOnFail) {
  for (const auto& e : FindEntries(FileMask)) {
    std::error_code ec;
    bool ok = std::filesystem::remove(e.fullName, ec) && !ec;
    if (!ok && RaiseExceptionOnFail) throw Exception("Erro ao apagar: " + e.fullName);
  }
}

bool FilesExists(std::string_view FileMask) { return !FindEntries(FileMask).empty(); }

void ListarArquivos(std::string_view FileMask, std::vector<std::string>& AStringList, bool IncluiPath,
                    int SortType, int Ordem) {
  AStringList.clear();
  std::string prefix = IncluiPath ? ExtractFilePath(NativePath(FileMask)) : std::string();
  for (const auto& e : FindEntries(FileMask)) {
    std::string item = prefix + e.name;
    if (SortType == 1) item = DTtoS(FileAge(e.fullName)) + "|" + item;
    AStringList.push_back(item);
  }
  if (SortType == 0) return;
  std::vector<std::string> sorted = AStringList;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  AStringList.clear();
  for (auto item : sorted) {
    if (SortType == 1) {
      size_t bar = item.find('|');
      if (bar != std::string::npos) item.erase(0, bar + 1);
    }
    if (Ordem == 2) AStringList.insert(AStringList.begin(), item);
    else AStringList.push_back(item);
  }
}

std::string GetFileVersion(std::string_view) { return {}; }

bool DescarregarBuffersDisco(std::string_view ADrive) {
  std::string drive = Trim(ADrive);
  // A Windows drive letter names no Linux file system: flush them all.
  if (drive.empty() || (drive.size() <= 3 && drive.size() >= 2 && drive[1] == ':')) {
    ::sync();
    return true;
  }
  int fd = ::open(NativePath(drive).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::syncfs(fd) == 0;
  ::close(fd);
  return ok;
}

// ---- recognising content ----

bool TextoPareceXML(std::string_view AText) {
  return AText.find('<') != std::string_view::npos && AText.find('>') != std::string_view::npos;
}

bool TextoPareceINI(std::string_view AText) {
  return AText.find('[') != std::string_view::npos && AText.find(']') != std::string_view::npos &&
         AText.find('=') != std::string_view::npos;
}

bool TextoPareceJSONObjeto(std::string_view AText) {
  std::string t = Trim(AText);
  return !t.empty() && t.front() == '{' && t.back() == '}';
}

bool TextoPareceJSONArray(std::string_view AText) {
  std::string t = Trim(AText);
  return !t.empty() && t.front() == '[' && t.back() == ']';
}

bool TextoPareceJSON(std::string_view AText) { return TextoPareceJSONObjeto(AText) || TextoPareceJSONArray(AText); }

bool TextoPareceNomeArquivo(std::string_view AText) {
  return !AText.empty() && !TextoPareceXML(AText) && !TextoPareceINI(AText) && !TextoPareceJSON(AText) &&
         AText.size() < 255;
}

bool ConteudoEhPDF(std::string_view ABinaryString) { return ABinaryString.find("%PDF-") != std::string_view::npos; }

void CarregarIniTextoOuArquivo(std::string_view AValue, TMemIniFile& AIni) {
  std::string text;
  if (TextoPareceINI(AValue)) {
    text = StringToBinaryString(AValue);
  } else if (TextoPareceNomeArquivo(AValue)) {
    if (!FileExists(AValue)) throw Exception(Format("Arquivo: %s não encontrado.", {vero::rtl::TrechoEntrada(AValue)}));
    text = CarregarArquivo(AValue);
    // Editors mark UTF-8 files so; left in, it hides the first section.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  } else {
    throw Exception("String INI informada não é válida.");
  }
  AIni.LoadFromText(text);
}

// ---- logs, versions, checksums, cipher ----

std::string TranslateUnprintable(std::string_view ABinaryString) {
  std::string r;
  r.reserve(ABinaryString.size());
  for (char ch : ABinaryString) {
    unsigned char b = static_cast<unsigned char>(ch);
    const char* tag = nullptr;
    switch (b) {
      case 0: tag = "[NUL]"; break;
      case 1: tag = "[SOH]"; break;
      case 2: tag = "[STX]"; break;
      case 3: tag = "[ETX]"; break;
      case 5: tag = "[ENQ]"; break;
      case 6: tag = "[ACK]"; break;
      case 8: tag = "[BS]"; break;
      case 9: tag = "[TAB]"; break;
      case 10: tag = "[LF]"; break;
      case 12: tag = "[FF]"; break;
      case 13: tag = "[CR]"; break;
      case 17: tag = "[WAK]"; break;
      case 21: tag = "[NAK]"; break;
      case 27: tag = "[ESC]"; break;
      case 28: tag = "[FS]"; break;
      case 29: tag = "[GS]"; break;
      default: break;
    }
    if (tag) r += tag;
    else if (b < 32 || b > 126) r += "[" + std::to_string(b) + "]";
    else r += ch;
  }
  return r;
}

std::string UnZip(std::string_view ABinaryString) { return DeCompress(std::string(ABinaryString)); }

namespace {

std::string FormataSubVer(std::string_view part) {
  std::string t = Trim(part);
  if (t.empty()) return "000000000";
  if (TextoSoDigitos(t)) return PadLeft(t, 9, '0');
  return t;
}

// Part from pos (0-based) to the next delimiter; pos moves past it.
std::string NextPart(std::string_view s, size_t& pos, char delim) {
  if (pos >= s.size()) {
    pos = s.size() + 1;
    return {};
  }
  size_t d = s.find(delim, pos);
  std::string part(s.substr(pos, d == std::string_view::npos ? std::string_view::npos : d - pos));
  pos = d == std::string_view::npos ? s.size() + 1 : d + 1;
  return part;
}

}  // namespace

double CompararVersoes(std::string_view VersaoA, std::string_view VersaoB, char Delimitador) {
  if (Trim(VersaoA) == Trim(VersaoB)) return 0;
  int n = static_cast<int>(std::max(std::count(VersaoA.begin(), VersaoA.end(), Delimitador),
                                    std::count(VersaoB.begin(), VersaoB.end(), Delimitador)));
  size_t pa = 0, pb = 0;
  double result = 0;
  for (int k = n; k >= 0; --k) {
    std::string a = FormataSubVer(NextPart(VersaoA, pa, Delimitador));
    std::string b = FormataSubVer(NextPart(VersaoB, pb, Delimitador));
    if (a != b) result += (a > b ? 1 : -1) * std::pow(10.0, k);
  }
  return result;
}

namespace {

// Eight tables per CRC so eight bytes are folded per step (slicing by 8);
// the first table alone is the classic byte-at-a-time one.
using TTabelasCRC16 = std::array<std::array<uint16_t, 256>, 8>;

// Reflected (least significant bit first) polynomial, as in the CRC-16/ARC.
constexpr TTabelasCRC16 TabelasCRC16LSB(uint16_t APolinomio) {
  TTabelasCRC16 t{};
  for (unsigned b = 0; b < 256; ++b) {
    uint16_t crc = static_cast<uint16_t>(b);
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ APolinomio) : static_cast<uint16_t>(crc >> 1);
    t[0][b] = crc;
  }
  for (unsigned b = 0; b < 256; ++b)
    for (size_t k = 1; k < 8; ++k) t[k][b] = static_cast<uint16_t>((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF]);
  return t;
}

// Most significant bit first.
constexpr TTabelasCRC16 TabelasCRC16MSB(uint16_t APolinomio) {
  TTabelasCRC16 t{};
  for (unsigned b = 0; b < 256; ++b) {
    uint16_t crc = static_cast<uint16_t>(b << 8);
    for (int i = 0; i < 8; ++i)
      crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ APolinomio) : static_cast<uint16_t>(crc << 1);
    t[0][b] = crc;
  }
  for (unsigned b = 0; b < 256; ++b)
    for (size_t k = 1; k < 8; ++k) t[k][b] = static_cast<uint16_t>((t[k - 1][b] << 8) ^ t[0][t[k - 1][b] >> 8]);
  return t;
}

constexpr TTabelasCRC16 kCRC16A001 = TabelasCRC16LSB(0xA001);
constexpr TTabelasCRC16 kCRC16MSB1021 = TabelasCRC16MSB(0x1021);

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

uint16_t CRC16LSB(const TTabelasCRC16& t, uint16_t crc, const unsigned char* p, size_t n) {
  for (; n >= 8; n -= 8, p += 8) {
    crc = static_cast<uint16_t>(t[7][(p[0] ^ crc) & 0xFF] ^ t[6][(p[1] ^ (crc >> 8)) & 0xFF] ^ t[5][p[2]] ^
                                t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
  }
  for (; n > 0; --n, ++p) crc = static_cast<uint16_t>((crc >> 8) ^ t[0][(crc ^ *p) & 0xFF]);
  return crc;
}

uint16_t CRC16MSB(const TTabelasCRC16& t, uint16_t crc, const unsigned char* p, size_t n) {
  for (; n >= 8; n -= 8, p += 8) {
    crc = static_cast<uint16_t>(t[7][p[0] ^ (crc >> 8)] ^ t[6][p[1] ^ (crc & 0xFF)] ^ t[5][p[2]] ^ t[4][p[3]] ^
                                t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
  }
  for (; n > 0; --n, ++p) crc = static_cast<uint16_t>((crc << 8) ^ t[0][(crc >> 8) ^ *p]);
  return crc;
}

uint16_t CRC16MSBBitABit(uint16_t crc, std::string_view s, uint16_t APolinomio) {
  for (char ch : s) {
    crc ^= static_cast<uint16_t>(static_cast<unsigned char>(ch) << 8);
    for (int i = 0; i < 8; ++i)
      crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ APolinomio) : static_cast<uint16_t>(crc << 1);
  }
  return crc;
}

}  // namespace

uint16_t CalcularCRC16(std::string_view AString) { return CRC16LSB(kCRC16A001, 0, Bytes(AString), AString.size()); }

uint16_t CalcularCRC16MSB(std::string_view AString, uint16_t AInicial, uint16_t APolinomio) {
  if (APolinomio == 0x1021) return CRC16MSB(kCRC16MSB1021, AInicial, Bytes(AString), AString.size());
  // No caller uses another polynomial on a hot path: bit by bit.
  return CRC16MSBBitABit(AInicial, AString, APolinomio);
}

uint32_t SomaBytes(std::string_view AString) {
  uint32_t sum = 0;
  for (char ch : AString) sum += static_cast<unsigned char>(ch);
  return sum;
}

std::string StrCrypt(std::string_view AString, std::string_view StrChave) {
  std::string r(AString);
  if (AString.empty() || StrChave.empty()) return r;
  const size_t keyLen = StrChave.size();
  for (size_t i = 1; i <= r.size(); ++i) {
    size_t kp = i % keyLen;
    if (kp == 0) kp = keyLen;
    unsigned char k = static_cast<unsigned char>(StrChave[kp - 1]);
    unsigned char b = static_cast<unsigned char>(r[i - 1]);
    if (b != k) r[i - 1] = static_cast<char>(b ^ k);
  }
  return r;
}

// ---- system ----

std::vector<std::string> DividirLinhaDeComando(std::string_view ALinha) {
  std::vector<std::string> args;
  std::string cur;
  bool inArg = false, quoted = false;
  for (size_t i = 0; i < ALinha.size(); ++i) {
    char c = ALinha[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < ALinha.size() && ALinha[i + 1] == '"') {
          cur += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cur += c;
      }
    } else if (c == '"') {
      quoted = true;
      inArg = true;
    } else if (c == ' ' || c == '\t') {
      if (inArg) {
        args.push_back(cur);
        cur.clear();
        inArg = false;
      }
    } else {
      cur += c;
      inArg = true;
    }
  }
  if (inArg) args.push_back(cur);
  return args;
}

namespace {

// Starts argv[0] (looked up in PATH) with the arguments; answers the
// process id, or -1 when it could not start.
pid_t Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> cargv;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A new session stands in for the new console of the original.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, cargv[0], &actions, &attr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return rc == 0 ? pid : -1;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reaps a child we do not wait for, so it leaves no zombie behind.
void Detach(pid_t pid) {
  std::thread([pid] { WaitFor(pid); }).detach();
}

bool IsExecutable(const std::string& cmd) {
  if (cmd.find('/') != std::string::npos) return ::access(cmd.c_str(), X_OK) == 0 && !DirectoryExists(cmd);
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    size_t c = rest.find(':');
    std::string dir(rest.substr(0, c));
    if (!dir.empty() && ::access((dir + "/" + cmd).c_str(), X_OK) == 0) return true;
    if (c == std::string_view::npos) break;
    rest.remove_prefix(c + 1);
  }
  return false;
}

}  // namespace

void ExecutarComando(std::string_view Comando, std::string_view Params, bool AguardarTermino, uint16_t) {
  std::string cmd = NativePath(Trim(Comando));
  if (cmd.empty()) return;
  std::vector<std::string> argv{cmd};
  for (auto& p : DividirLinhaDeComando(Trim(Params))) argv.push_back(p);
  if (AguardarTermino) {
    pid_t pid = Spawn(argv);
    if (pid > 0) WaitFor(pid);
    return;
  }
  if (!IsExecutable(cmd)) {
    AbrirEndereco(cmd);
    return;
  }
  pid_t pid = Spawn(argv);
  if (pid > 0) Detach(pid);
}

bool AbrirEndereco(std::string_view AEndereco) {
  std::string target = Trim(AEndereco);
  if (target.empty()) return false;
  pid_t pid = Spawn({"xdg-open", target});
  if (pid <= 0) return false;
  return WaitFor(pid) == 0;
}

bool ForcarJanelaPrimeiroPlano(IJanela* AJanela) {
  if (!AJanela) return false;
  if (AJanela->Minimizada()) AJanela->Restaurar();
  if (AJanela->EmPrimeiroPlano()) return true;
  AJanela->TrazerParaFrente();
  return AJanela->EmPrimeiroPlano();
}

std::string GetLastErrorAsHexaStr(uint32_t WinErro) {
  uint32_t code = WinErro != 0 ? WinErro : static_cast<uint32_t>(errno);
  return IntToHex(code, 8);
}

std::vector<std::string> NomesBibliotecaDLL(std::string_view ANomeLib) {
  std::string name(ANomeLib);
  std::vector<std::string> names{name};
  if (EndsText(".dll", name)) {
    std::string base = ChangeFileExt(ExtractFileName(name), "");
    std::string dir = ExtractFilePath(NativePath(name));
    for (const std::string& candidate : {dir + "lib" + base + ".so", dir + base + ".so",
                                         dir + "lib" + LowerCase(base) + ".so", dir + LowerCase(base) + ".so"}) {
      names.push_back(candidate);
    }
  }
  return names;
}

namespace {

void* OpenLibrary(std::string_view ANomeLib, int flags) {
  for (const std::string& candidate : NomesBibliotecaDLL(ANomeLib)) {
    if (void* h = ::dlopen(candidate.c_str(), flags)) return h;
  }
  return nullptr;
}

}  // namespace

bool CarregarFuncaoDLL(std::string_view ANomeLib, std::string_view AMetodo, void*& AFuncao) {
  AFuncao = nullptr;
  void* h = OpenLibrary(ANomeLib, RTLD_NOW | RTLD_LOCAL);
  if (!h) return false;
  AFuncao = ::dlsym(h, std::string(AMetodo).c_str());
  return AFuncao != nullptr;
}

bool DescarregarDLL(std::string_view ANomeLib) {
  void* h = OpenLibrary(ANomeLib, RTLD_NOW | RTLD_NOLOAD);
  if (!h) return true;
  // The look-up above took a reference of its own: release it, then the
  // one the caller asked us to release.
  ::dlclose(h);
  return ::dlclose(h) == 0;
}

TInp32 xInp32 = nullptr;
TOut32 xOut32 = nullptr;
TBlockInput xBlockInput = nullptr;

namespace {

bool InpOutBound = false;
bool BlockInputBound = false;

#if defined(__x86_64__) || defined(__i386__)
// Port access through the kernel's permission bitmap: each port is asked
// for on use, so a missing right shows up as a failed access.
uint8_t PortIn(uint16_t port) { return inb(port); }
void PortOut(uint16_t port, uint8_t value) { outb(value, port); }
bool PortAllowed(uint16_t port) { return ::ioperm(port, 1, 1) == 0; }
#else
bool PortAllowed(uint16_t) { return false; }
#endif

}  // namespace

void CarregarInpOut() {
  if (InpOutBound) return;
#if defined(__x86_64__) || defined(__i386__)
  xInp32 = &PortIn;
  xOut32 = &PortOut;
#endif
  InpOutBound = true;
}

void CarregarBlockInput() {
  // No desktop-wide keyboard and mouse blocking exists here: the entry stays
  // empty and the callers skip blocking, as they do when it is missing.
  BlockInputBound = true;
}

uint8_t LerPorta(uint16_t APorta) {
  CarregarInpOut();
  if (!xInp32 || !PortAllowed(APorta)) throw Exception("Erro ao acessar a porta: " + std::to_string(APorta));
  return xInp32(APorta);
}

void EscreverPorta(uint16_t APorta, uint8_t AValor) {
  CarregarInpOut();
  if (xOut32 && PortAllowed(APorta)) xOut32(APorta, AValor);
}

}  // namespace vero::foundation
