#include "monitor/config/VeroRevaruzConfig.h"

#include <sys/stat.h>

#include <cerrno>
#include <istream>
#include <iterator>
#include <ostream>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ValorCifrado.h"

namespace vero::monitor {

using vero::rtl::TMemIniFile;
using vero::rtl::TStringList;

namespace {

// The groups in the order their sections first appear in the file.
constexpr TGrupoChaves kGrupos[] = {
    ChavesVeroRevaruz, ChavesECF, ChavesCHQ, ChavesGAV, ChavesDIS, ChavesLCB,
    ChavesRFD,         ChavesBAL, ChavesETQ, ChavesTC,  ChavesPosPrinter, ChavesEmail, ChavesCEP, ChavesNCM, ChavesSEDEX,
};

// Whether anything stands at the name. Only a name that surely leads
// nowhere counts as missing: a file we may not even look at is kept, so
// that it is never taken for absent and replaced by defaults.
bool AlgoNoCaminho(const std::string& nome) {
  struct stat st {};
  if (::lstat(vero::rtl::NativePath(nome).c_str(), &st) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

}  // namespace

TMonitorConfig::TMonitorConfig(std::string nomeArquivo)
    : FonteLinhaItem(std::make_unique<TFonteConfig>()),
      fNomeArquivo(std::move(nomeArquivo)),
      fChaveCifra(ChaveCifraConfigurada()) {}

TMonitorConfig::~TMonitorConfig() = default;

std::span<const TGrupoChaves> TMonitorConfig::Grupos() { return kGrupos; }

void TMonitorConfig::ValidarArquivo(bool gravando) const {
  if (fNomeArquivo.empty()) throw EDFeConfigException("Arquivo de configuração não definido");
  const std::string pasta = vero::rtl::ExtractFilePath(fNomeArquivo);
  if (!pasta.empty() && !vero::rtl::DirectoryExists(pasta))
    throw EDFeConfigException(vero::rtl::Format("Diretório Invalido: %s", {pasta}));
  if (!gravando && !AlgoNoCaminho(fNomeArquivo)) throw EDFeConfigException("Arquivo de configuração não encontrado");
}

void TMonitorConfig::DefinirValoresPadrao() {
  for (TGrupoChaves grupo : kGrupos) DefinirPadroes(*this, grupo());
  *FonteLinhaItem = TFonteConfig{};
  FonteLinhaItem->Name = "Lucida Console";
  FonteLinhaItem->Size = 7;
  FonteLinhaItem->Color = 0;
}

void TMonitorConfig::LerIni(const vero::rtl::TCustomIniFile& ini) {
  for (TGrupoChaves grupo : kGrupos) LerChaves(*this, ini, grupo());
}

void TMonitorConfig::GravarIni(vero::rtl::TCustomIniFile& ini) {
  for (TGrupoChaves grupo : kGrupos) GravarChaves(*this, ini, grupo());
}

void TMonitorConfig::CarregarArquivo() {
  ValidarArquivo(false);
  DefinirValoresPadrao();
  TStringList linhas;
  linhas.LoadFromFile(fNomeArquivo);
  TMemIniFile ini;
  ini.SetStrings(linhas);
  LerIni(ini);
}

void TMonitorConfig::SalvarArquivo() {
  ValidarArquivo(true);
  try {
    TMemIniFile ini;
    GravarIni(ini);
    ini.Rename(fNomeArquivo, false);
    try {
      ini.UpdateFile();
    } catch (...) {
      // Without a name the INI object's destructor cannot try again.
      ini.Rename(std::string(), false);
      throw;
    }
  } catch (...) {
    if (OnGravarConfig) OnGravarConfig(this);
    throw;
  }
  if (OnGravarConfig) OnGravarConfig(this);
}

void TMonitorConfig::CriarArquivoPadrao() {
  DefinirValoresPadrao();
  if (AlgoNoCaminho(fNomeArquivo))
    throw vero::rtl::EFCreateError(vero::rtl::Format("Unable to create file \"%s\"", {fNomeArquivo}));
  SalvarArquivo();
}

void TMonitorConfig::SalvarEmStream(std::ostream& stream) {
  TMemIniFile ini;
  GravarIni(ini);
  TStringList linhas;
  ini.GetStrings(linhas);
  stream.seekp(0);
  stream << linhas.Text();
  stream.flush();
  if (!stream) throw vero::rtl::EWriteError("Stream write error");
}

void TMonitorConfig::CarregarDeStream(std::istream& stream) {
  stream.clear();
  stream.seekg(0);
  std::string texto{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (texto.starts_with("\xEF\xBB\xBF")) texto.erase(0, 3);
  TMemIniFile ini;
  ini.LoadFromText(texto);
  LerIni(ini);
}

}  // namespace vero::monitor
