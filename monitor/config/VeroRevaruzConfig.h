#pragma once
// The monitor's configuration store: one field per key of VeroRevaruz.ini,
// grouped by subject, with the defaults, the checks of the file name and
// the reading and writing of the file. What a value means is up to its
// user.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "foundation/runtime/Exceptions.h"
#include "monitor/config/ConfigBoleto.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/ConfigDFe.h"
#include "monitor/config/ConfigExtratoAPI.h"
#include "monitor/config/ConfigMonitor.h"
#include "monitor/config/ConfigNFSe.h"
#include "monitor/config/ConfigSAT.h"
#include "monitor/config/ConfigServicos.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::monitor {

class EDFeException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};
class EDFeConfigException : public EDFeException {
  using EDFeException::EDFeException;
};

// The report font the store keeps for the NFC-e item lines.
struct TFonteConfig {
  std::string Name;
  int32_t Color = 0;
  int32_t Size = 0;
  // The style set.
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
};

class TMonitorConfig {
 public:
  using TGravarConfig = std::function<void(TMonitorConfig* Sender)>;

  // Nothing is read and no default is set. The cipher key of the secrets
  // is the configured one (ChaveCifraConfigurada).
  explicit TMonitorConfig(std::string nomeArquivo);
  ~TMonitorConfig();
  TMonitorConfig(const TMonitorConfig&) = delete;
  TMonitorConfig& operator=(const TMonitorConfig&) = delete;

  // Defaults, then the file over them. Raises EDFeConfigException for a
  // missing name, folder or file; a file that exists but cannot be opened
  // fails with the run time's file error.
  void CarregarArquivo();
  // Writes a new file beside the old one and renames it over it, so a
  // failed save leaves the old file whole. OnGravarConfig is raised after
  // the attempt, also when it failed (the failure then goes on).
  void SalvarArquivo();
  // Defaults written to a new file. Whatever stands at the file's name is
  // never replaced by defaults: that fails with the run time's file error.
  void CriarArquivoPadrao();
  void DefinirValoresPadrao();
  // The same, by the names the main window uses.
  void CriarArquivo() { CriarArquivoPadrao(); }
  void DefinirValoresPadroes() { DefinirValoresPadrao(); }

  // The whole INI text written at the stream's start.
  void SalvarEmStream(std::ostream& stream);
  // The stream read from its start; keys missing there keep their values.
  void CarregarDeStream(std::istream& stream);
  // This store's keys into destino as if written to a file and read back
  // (what SalvarEmStream and CarregarDeStream would give), without a stream.
  void CopiarPeloTexto(TMonitorConfig& destino);
  void ValidarArquivo(bool gravando) const;

  const std::string& NomeArquivo() const { return fNomeArquivo; }
  const std::string& ChaveCifra() const { return fChaveCifra; }
  void SetChaveCifra(std::string chave) { fChaveCifra = std::move(chave); }

  // The group tables in the order the file is written.
  static std::span<const TGrupoChaves> Grupos();

  TVeroRevaruzConfig VeroRevaruz;
  TECFConfig ECF;
  TCHQConfig CHQ;
  TGAVConfig GAV;
  TDISConfig DIS;
  TLCBConfig LCB;
  TRFDConfig RFD;
  TBALConfig BAL;
  TETQConfig ETQ;
  TTCConfig TC;
  TPosPrinterConfig PosPrinter;
  TDFeConfig DFe;
  TNFSeConfig NFSe;
  TSATConfig SAT;
  TEmailConfig Email;
  TCEPConfig CEP;
  TConsultaCNPJConfig ConsultaCNPJ;
  TNCMConfig NCM;
  TSEDEXConfig SEDEX;
  TBoletoConfig BOLETO;
  TExtratoAPIConfig ExtratoAPI;
  std::unique_ptr<TFonteConfig> FonteLinhaItem;

  // Raised after every save with the store as sender.
  TGravarConfig OnGravarConfig;

 private:
  void LerIni(const vero::rtl::TCustomIniFile& ini);
  void GravarIni(vero::rtl::TCustomIniFile& ini);

  std::string fNomeArquivo;
  std::string fChaveCifra;
};

}  // namespace vero::monitor
