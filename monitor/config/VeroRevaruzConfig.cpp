#include "monitor/config/VeroRevaruzConfig.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>
#include <istream>
#include <iterator>
#include <ostream>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/MesclarIni.h"
#include "monitor/config/ValorCifrado.h"

namespace vero::monitor {

using vero::rtl::TMemIniFile;
using vero::rtl::TStringList;

namespace {

// The groups in the order their sections first appear in the file.
constexpr TGrupoChaves kGrupos[] = {
    ChavesVeroRevaruz, ChavesECF, ChavesCHQ, ChavesGAV, ChavesDIS, ChavesLCB,
    ChavesRFD,         ChavesBAL, ChavesETQ, ChavesTC,  ChavesPosPrinter, ChavesDFe, ChavesNFSe, ChavesSAT, ChavesEmail, ChavesCEP, ChavesConsultaCNPJ,
    ChavesNCM,         ChavesSEDEX, ChavesBoleto, ChavesExtratoAPI,
};

// Whether anything stands at the name. Only a name that surely leads
// nowhere counts as missing: a file we may not even look at is kept, so
// that it is never taken for absent and replaced by defaults.
bool AlgoNoCaminho(const std::string& nome) {
  struct stat st {};
  if (::lstat(vero::rtl::NativePath(nome).c_str(), &st) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

// The text of the file as it stands, or nothing when there is no regular
// file: one that cannot be read fails the save rather than be replaced by
// the monitor's keys alone.
std::optional<std::string> TextoAtual(const std::string& nome) {
  struct stat st {};
  if (::stat(vero::rtl::NativePath(nome).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // The shared reader, with no size bound of its own: our own file, read
  // in one go (it also raises "Unable to open file" when it cannot open it).
  return vero::rtl::LerArquivoComum(nome, std::numeric_limits<size_t>::max());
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
  // The text parsed as it stands: a list of its lines first was one more
  // copy of every line.
  const std::string dados = vero::rtl::LerArquivoComum(fNomeArquivo);
  std::string_view texto(dados);
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  TMemIniFile ini;
  ini.LoadFromText(texto);
  LerIni(ini);
}

void TMonitorConfig::SalvarArquivo() {
  ValidarArquivo(true);
  try {
    TMemIniFile ini;
    GravarIni(ini);
    ini.SetStripQuotes(false);
    // What a person keeps in the file beside the monitor's keys (the other
    // families' sections, comments, the order) stays as it is; the keys
    // only read are the older forms of written ones and go away.
    std::string texto;
    if (const std::optional<std::string> atual = TextoAtual(fNomeArquivo)) {
      std::vector<TChaveIni> soLidas;
      for (TGrupoChaves grupo : kGrupos) {
        for (const TChaveConfig& chave : grupo())
          if (chave.Uso == TUsoChave::SoLida) soLidas.emplace_back(chave.Secao, chave.Chave);
      }
      texto = MesclarIni(*atual, ini, soLidas);
    } else {
      TStringList linhas;
      ini.GetStrings(linhas);
      texto = linhas.Text();
    }
    vero::rtl::ReplaceFile(fNomeArquivo, texto);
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

void TMonitorConfig::CopiarPeloTexto(TMonitorConfig& destino) {
  TMemIniFile ini;
  GravarIni(ini);
  // A read trims what the written values keep. The keys' names are plain
  // and no written value holds a line break, so trimming them is the whole
  // of a write and read back.
  ini.TrimValues();
  destino.LerIni(ini);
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
