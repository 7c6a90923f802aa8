#pragma once
// What the library needs of the file system and of the operating system:
// the program's folder, output file names, whole-file reading and writing,
// the log-line writer, file lists and deletions by mask, recognising what a
// text holds, control-byte rendering for logs, version comparison,
// checksums, the configuration cipher, running programs, opening documents,
// late binding of library functions and direct port access.
//
// Paths: both '/' and '\' separate folders; the delimiter added is '/'.
// File masks (with '*' and '?') match names case-insensitively.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vero::rtl {
class TMemIniFile;
}

namespace vero::foundation {

// Log level of the components.
enum class TNivelLog { logNenhum, logSimples, logNormal, logCompleto, logParanoico };

// ---- paths and names ----

// The running executable's folder, or the folder named by VERO_HOME (Linux
// installs programs where they cannot write); always ends in '/'.
std::string ApplicationPath();
// A relative name taken under ApplicationPath, its '\' turned into '/'; a
// full name ("/…", "\…", "C:\…") and an empty one as given. A resident
// program's working folder is wherever it was started from: no file of its
// own goes there.
std::string PathInApplication(std::string_view APath);
std::string PathWithDelim(std::string_view APath);
std::string PathWithoutDelim(std::string_view APath);
std::string DefinirNomeArquivo(std::string_view APath, std::string_view ANomePadraoComponente,
                               std::string_view ANomePersonalizado = "", std::string_view AExtensao = "pdf");

// ---- files ----

std::string CarregarArquivo(std::string_view APathNome);
void GravarTextoArquivo(std::string_view ArqTXT, std::string_view ABinaryString, bool AppendIfExists = true,
                        bool AddLineBreak = true, bool ForceDirectory = false);
// GravarTextoArquivo appending without creating folders, for a file that
// gets line after line (a log): the file stays open between lines instead
// of being opened for each. Every line is handed to the system (one
// write) before Anexar returns, so nothing already written is lost when
// the program ends abruptly. A file deleted, replaced or renamed meanwhile
// (or its folder moved) is opened anew under its name, as it would be by
// GravarTextoArquivo; an inotify watch tells, so a line costs one write and
// no look-up of the name. The errors are GravarTextoArquivo's. One thread
// at a time.
//
// Adiar holds a line back instead, to go out in one write with the next
// line Anexar writes, or by Descarregar: a line that may wait for the next
// one costs no write of its own. The lines keep their order; Fechar and the
// destructor write what is held back too.
class TArquivoAnexavel {
 public:
  TArquivoAnexavel() = default;
  ~TArquivoAnexavel();
  TArquivoAnexavel(const TArquivoAnexavel&) = delete;
  TArquivoAnexavel& operator=(const TArquivoAnexavel&) = delete;

  void Anexar(std::string_view ArqTXT, std::string_view ABinaryString, bool AddLineBreak = true);
  // The first line held back opens the file (or finds it gone and opens it
  // anew) as Anexar would, so that a name that cannot be written fails
  // here; the later ones only join it.
  void Adiar(std::string_view ArqTXT, std::string_view ABinaryString, bool AddLineBreak = true);
  // Writes the lines held back, in one write; they are gone from here also
  // when that fails.
  void Descarregar();
  bool TemAdiadas() const { return !adiadas_.empty(); }
  // Writes what is held back and lets go of the file (before someone else
  // rewrites it).
  void Fechar();

 private:
  // Whether the open file is still the one the name stands for.
  bool AindaENome() const;
  // Whether the watch saw something happen to the file or its folder since
  // the last call (true without a watch).
  bool TalvezMudou() const;
  void Vigiar(const std::string& path);
  // The file under its name, open; false when there was nothing to do (an
  // existing file and nothing to add).
  bool Abrir(const std::string& path, std::string_view ArqTXT, bool vazio);
  void Soltar();

  std::string nome_;
  int fd_ = -1;
  // inotify on the open file, so a line needs no look-up of the name.
  int vigia_ = -1;
  unsigned long dev_ = 0;
  unsigned long ino_ = 0;
  // Held back for nomeAdiadas_ (the name as given).
  std::string adiadas_;
  std::string nomeAdiadas_;
};

void SalvarTextoArquivo(std::string_view ArqTXT, std::string_view ABinaryString, bool ForceDirectory = false);
void AnexarLinhaLog(std::string_view ArqTXT, std::string_view ABinaryString, bool Traduz = false);
bool CopiarArquivo(std::string_view ArqOrigem, std::string_view ArqDestino, bool NaoSobrescrever = false);
void ApagarArquivoComEspera(std::string_view ANomeArquivo, uint32_t ATimeOutMs = 1000);
void DeleteFiles(std::string_view FileMask, bool RaiseExceptionOnFail = true);
bool FilesExists(std::string_view FileMask);
// SortType 0: as found, 1: by modification time, other: by name;
// Ordem 2: descending, other: ascending.
void ListarArquivos(std::string_view FileMask, std::vector<std::string>& AStringList, bool IncluiPath = false,
                    int SortType = 0, int Ordem = 1);
// ELF files carry no version resource: always empty here.
std::string GetFileVersion(std::string_view AFile);
// Flushes the file-system buffers of the drive or folder given (all file
// systems for a Windows drive text such as "C:"); true when that succeeded.
bool DescarregarBuffersDisco(std::string_view ADrive);

// Whether a name matches a file mask ('*', '?', "*.*" matches every name),
// case-insensitively.
bool MatchesMask(std::string_view AName, std::string_view AMask);

// ---- recognising content ----

bool TextoPareceXML(std::string_view AText);
bool TextoPareceINI(std::string_view AText);
bool TextoPareceJSONObjeto(std::string_view AText);
bool TextoPareceJSONArray(std::string_view AText);
bool TextoPareceJSON(std::string_view AText);
bool TextoPareceNomeArquivo(std::string_view AText);
bool ConteudoEhPDF(std::string_view ABinaryString);

// Replaces the INI object's content with the INI text, or with the file it names.
void CarregarIniTextoOuArquivo(std::string_view AValue, vero::rtl::TMemIniFile& AIni);

// ---- logs, versions, checksums, cipher ----

std::string TranslateUnprintable(std::string_view ABinaryString);
std::string UnZip(std::string_view ABinaryString);
double CompararVersoes(std::string_view VersaoA, std::string_view VersaoB, char Delimitador = '.');
uint16_t CalcularCRC16(std::string_view AString);
uint16_t CalcularCRC16MSB(std::string_view AString, uint16_t AInicial, uint16_t APolinomio);
uint32_t SomaBytes(std::string_view AString);
std::string StrCrypt(std::string_view AString, std::string_view StrChave);

// ---- system ----

// Show commands, for the signatures that take one (ignored on Linux).
inline constexpr uint16_t SW_HIDE = 0;
inline constexpr uint16_t SW_SHOWNORMAL = 1;

// Runs a program. Parameters are split like a command line (blanks
// separate, double quotes group) and passed as an argument vector: no shell
// ever sees them. With AguardarTermino the call waits for the program's
// end; without it, a name that is not an executable is opened as a
// document (see AbrirEndereco).
void ExecutarComando(std::string_view Comando, std::string_view Params = "", bool AguardarTermino = false,
                     uint16_t Visualizacao = SW_SHOWNORMAL);
// Opens a document or web address with the program the desktop associates
// with it (xdg-open); true when that succeeded.
bool AbrirEndereco(std::string_view AEndereco);

// What ForcarJanelaPrimeiroPlano needs of a window; the window layer
// implements it.
class IJanela {
 public:
  virtual ~IJanela() = default;
  virtual bool Minimizada() const = 0;
  virtual void Restaurar() = 0;
  virtual bool EmPrimeiroPlano() const = 0;
  virtual void TrazerParaFrente() = 0;
};
bool ForcarJanelaPrimeiroPlano(IJanela* AJanela);

std::string GetLastErrorAsHexaStr(uint32_t WinErro = 0);
// Splits a command line into its arguments (blanks separate, double quotes
// group, "" inside quotes is a quote).
std::vector<std::string> DividirLinhaDeComando(std::string_view ALinha);

// Loads a shared library by name (a Windows name "X.dll" is also tried as
// "libX.so" and "X.so") and looks the function up; the library stays loaded.
bool CarregarFuncaoDLL(std::string_view ANomeLib, std::string_view AMetodo, void*& AFuncao);
bool DescarregarDLL(std::string_view ANomeLib);
// The names CarregarFuncaoDLL tries for a library, in order: the name itself,
// then for "X.dll" the shared-object forms beside it.
std::vector<std::string> NomesBibliotecaDLL(std::string_view ANomeLib);

// Direct I/O-port access (needs the right to use ioperm).
uint8_t LerPorta(uint16_t APorta);
void EscreverPorta(uint16_t APorta, uint8_t AValor);
void CarregarInpOut();
void CarregarBlockInput();
// The bound entries: empty when the binding failed.
using TInp32 = uint8_t (*)(uint16_t);
using TOut32 = void (*)(uint16_t, uint8_t);
using TBlockInput = bool (*)(bool);
extern TInp32 xInp32;
extern TOut32 xOut32;
extern TBlockInput xBlockInput;

}  // namespace vero::foundation
