// What the generic VOZU commands reach in the main window.

#include <set>

#include "foundation/runtime/Exceptions.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

[[noreturn]] void SemComponentesDFe() {
  throw vero::rtl::Exception("Componentes de documentos eletrônicos não disponíveis neste monitor");
}

}  // namespace

bool TFrmVeroRevaruz::ComandosRemotosPermitidos() const {
  return fControles.Obter<TCheckBox>("cbComandos").Checked();
}

void TFrmVeroRevaruz::FecharConexaoTCP() {
  if (FConexaoTCP != nullptr) FConexaoTCP->CloseSocket();
}

void TFrmVeroRevaruz::SalvarConfiguracao() {
  std::set<std::string_view> feitas;
  for (const TMapaChave& entrada : MapaChaves()) {
    if (feitas.insert(entrada.Secao).second) GravarSecaoMapa(*FConfig, fControles, entrada.Secao);
  }
  FConfig->SalvarArquivo();
}

std::string TFrmVeroRevaruz::VersaoArquivoExe() const { return vero::monitor::VersaoArquivoExe(); }

std::string TFrmVeroRevaruz::ConverteEscapesHex(const std::string& texto) const {
  return vero::monitor::ConverteEscapesHex(texto);
}

std::string TFrmVeroRevaruz::ObterCertificados() { SemComponentesDFe(); }
void TFrmVeroRevaruz::DescarregarCertificado() { SemComponentesDFe(); }
void TFrmVeroRevaruz::DefinirCertificado(const std::string&, const std::string&, const std::string&) {
  SemComponentesDFe();
}
void TFrmVeroRevaruz::AplicarConfiguracaoDFe() { SemComponentesDFe(); }
void TFrmVeroRevaruz::CarregarCertificado() { SemComponentesDFe(); }
void TFrmVeroRevaruz::DefinirUF(const std::string&) { SemComponentesDFe(); }
void TFrmVeroRevaruz::DefinirAmbiente(bool) { SemComponentesDFe(); }
void TFrmVeroRevaruz::DefinirTimeZone(vero::foundation::TTimeZoneModoDeteccao, const std::string&) {
  SemComponentesDFe();
}
void TFrmVeroRevaruz::AlterarModoTimeZone() { SemComponentesDFe(); }

}  // namespace vero::monitor
